#pragma once

#include "game/common/Singleton.hpp"

namespace game {

class FarmSaver;

// Writes the farm while it is played, so a crash or a power cut loses at most a minute of it: every
// minute of play on the farm screen and whenever the window loses the desktop's focus, with the same
// one-transaction save as leaving. The player turns it off with --no-autosave.
class AutoSave final : public Singleton<AutoSave> {
  public:
    static constexpr double kEverySeconds = 60.0;
    static constexpr const char* kFeature = "autosave";

    // What the farm is saved through.
    FarmSaver* saver = nullptr;

    // Seconds of play since the last autosave.
    double played = 0.0;
    // How many autosaves this visit wrote (the state dump shows it).
    int saves = 0;

    void update() override;
    void onApplicationFocus(bool focused) override;

  private:
    void SaveNow();
    // The farm has run a frame: its restore is done, so a save writes the restored farm.
    bool running_ = false;
};

}  // namespace game
