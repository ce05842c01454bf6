#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/Action.hpp"

namespace game {

// The popups the game opens by itself (a level's reward board, the holiday question, the system
// notices): one at a time. A popup asked for while another shows, or while the player's finger is down,
// waits its turn; the waiting ones open by their turn's rank (a level's board first, then the holiday
// question, then the welcome back, then the rest), each rank in the order asked. Until the farm has settled
// (a new farm has reached its first level) only a level's board opens.
class PopupQueue {
  public:
    enum class Turn : uint8_t { LevelUp, Holiday, WelcomeBack, Other };

    void Ask(Turn turn, engine::Action open);
    // Opens the next popup whose turn has come, when the screen is free for it.
    void Serve(bool free, bool settled);
    [[nodiscard]] bool Empty() const { return waiting_.empty(); }

  private:
    struct Waiting {
        Turn turn;
        engine::Action open;
    };
    std::deque<Waiting> waiting_;
};

}  // namespace game
