/*
 * Each method wraps one host call in a lambda and passes it to HostBridge under the call's name.
 */
#include "game/services/VungleControl.hpp"

#include <memory>

#include "game/services/HostBridge.hpp"
#include "game/services/VungleResult.hpp"

namespace game {

void VungleControl::Create() {
    // The callback object goes to the host by shared_ptr; no reference is kept here.
    HostBridge::Call("vungleInit",
                     [](HostActivity& host) { host.vungleInit(host, std::make_shared<VungleResult>()); });
}

void VungleControl::show() {
    HostBridge::Call("showVungle", [](HostActivity& host) { host.showVungle(); });
}

bool VungleControl::IsReady() {
    return HostBridge::Call(
        "isVungleReady", [](HostActivity& host) { return host.isVungleReady(); }, false);
}

}  // namespace game
