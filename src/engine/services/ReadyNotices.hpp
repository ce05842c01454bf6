#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/ReadyThing.hpp"

namespace engine {

// Decides what the desktop is told while the game's window is in the background: the things that
// became ready since the window lost the focus, gathered into one notice at most once a minute. What
// was ready while the player looked, or has been told already, is not told again while it waits.
class ReadyNotices {
  public:
    static constexpr double kEverySeconds = 60.0;
    static constexpr size_t kMostLines = 5;

    // The game's ready things now; the text of a notice to send now, if one is due.
    std::optional<std::string> observe(double seconds, bool focused, const std::vector<ReadyThing>& things);

  private:
    std::set<std::string> known_;
    std::vector<std::string> pending_;
    std::optional<double> lastSent_;
};

}  // namespace engine
