#pragma once

#include "game/popups/DialogHandler.hpp"

namespace game {

// A popup that comes and goes with one of the moving styles: its Open plays the entry move and locks
// the farm at once; its Close plays the exit move, unlocks at once, and runs the popup's own end when
// the move is over.
class MovingDialog : public DialogHandler {
  public:
    explicit MovingDialog(Style style) : style_(style) {}

    void Open() override {
        PlayEntry(style_);
        DialogHandler::Open();
    }
    void Close() override {
        PlayExit(style_, [this] { AfterExit(); });
        DialogHandler::Close();
    }

  protected:
    // The popup's Finish, run when its exit move ends.
    virtual void AfterExit() = 0;

  private:
    Style style_;
};

}  // namespace game
