/*
 * Ties the ad network to the scene's life: start registers it through HostChannel, and Show passes
 * the request on to VungleControl.
 */
#include "game/services/Vungle.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/services/HostChannel.hpp"
#include "game/services/VungleControl.hpp"

namespace game {

void Vungle::awake() {
    Instance_ = this;
    // An object with a parent is not handed over.
    if (gameObject().parent() == nullptr) engine().keepAcrossScenes(gameObject());
}

void Vungle::start() {
    HostChannel::Register(engine().log(), "second ad network's", VungleControl::Create);
}

void Vungle::Show() {
    VungleControl::show();
}

}  // namespace game
