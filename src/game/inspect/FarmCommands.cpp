/*
 * Tells the script runner which words the farm understands and which static function answers each
 * one. The rows are built afresh on each call and hold plain function references, so no command
 * object exists.
 */
#include "game/inspect/FarmCommands.hpp"

#include "game/inspect/HostCommand.hpp"
#include "game/inspect/LookCommand.hpp"
#include "game/inspect/PlayCommand.hpp"

namespace game {

std::vector<engine::GameCommand> FarmCommands::Rows() {
    // The two numbers agree with the argument text: host takes one or two. HostCommand reads
    // args[0] without a check of its own.
    return {
        {"play", "", "from the splash screen or the lobby, press play and wait until the farm screen runs", 0,
         0, nullptr, PlayCommand::Run},
        {"look", "TARGET",
         "drag the farm view, as a finger does, until the farm target is well inside the screen", 1, 1,
         nullptr, LookCommand::Run},
        {"host", "CALLBACK [ARGUMENT]",
         "deliver a callback of the host's plug-in from another thread, as a phone's host would; the game "
         "runs "
         "its work in the next frame",
         1, 2, nullptr, HostCommand::Run},
    };
}

}  // namespace game
