/*
 * Passes a script's callback name and optional argument to the desktop host and turns a reported
 * problem into the command's error text. An empty result means that Deliver reported no problem.
 */
#include "game/inspect/HostCommand.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/DesktopHost.hpp"
#include "game/services/HostBridge.hpp"

namespace game {

std::optional<std::string> HostCommand::Run(engine::ScriptContext& /*ctx*/,
                                            const std::vector<std::string>& args) {
    // The shared pointer is held until the function returns, because desktop is only a raw view of
    // the same object.
    const std::shared_ptr<HostActivity> host = HostBridge::Activity();
    auto* desktop = dynamic_cast<DesktopHost*>(host.get());
    if (desktop == nullptr) return std::string("host: the game runs without the desktop's host");
    const std::optional<std::string> argument =
        args.size() > 1 ? std::optional<std::string>(args[1]) : std::nullopt;
    if (auto problem = desktop->Deliver(args[0], argument)) return "host: " + *problem;
    return std::nullopt;
}

}  // namespace game
