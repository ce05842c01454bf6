/*
 * Runs a channel's registration function and turns an exception of any type into a logged error
 * and a false result, so the caller can carry on with its start.
 */
#include "game/services/HostChannel.hpp"

#include <exception>
#include <string>

#include "engine/services/Log.hpp"

namespace game {

bool HostChannel::Register(engine::Log& log, std::string_view channel, void (*registration)()) {
    try {
        registration();
        return true;
    } catch (const std::exception& e) {
        log.error("the host could not register the " + std::string(channel) + " channel (" + e.what() +
                  "); the game goes on without it");
    } catch (...) {
        // Catches what does not derive from std::exception, which has no text to log.
        log.error("the host could not register the " + std::string(channel) +
                  " channel; the game goes on without it");
    }
    return false;
}

}  // namespace game
