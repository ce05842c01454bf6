#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/SoundClip.hpp"

namespace frontend {

// The game's sounds by identifier, each synthesised the first time it is asked for.
class SoundBank {
  public:
    // The clip, or nullptr for an identifier the bank has no sound for.
    [[nodiscard]] std::shared_ptr<const SoundClip> clip(std::string_view id);
    [[nodiscard]] static bool knows(std::string_view id);
    [[nodiscard]] static std::vector<std::string> identifiers();

  private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> made_;
};

}  // namespace frontend
