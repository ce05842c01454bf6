#pragma once

#include <string_view>

namespace engine {
class Log;
}  // namespace engine

namespace game {

// Registers one of the host's ad channels. A host that fails to register it is logged, and the game
// goes on without that channel rather than failing its start.
class HostChannel {
  public:
    // True when the channel was registered.
    static bool Register(engine::Log& log, std::string_view channel, void (*registration)());
};

}  // namespace game
