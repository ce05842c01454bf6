/*
 * Adds three sections to the state dump: two take their whole value from a static accessor, and
 * one reads the free-coin popup that the farm scene holds.
 */
#include "game/inspect/ServicesState.hpp"

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/time/Clock.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/PopupFreeCoin.hpp"
#include "game/screens/GameScene.hpp"
#include "game/services/HostBridge.hpp"

namespace game {

void ServicesState::Install(engine::Inspection& inspection) {
    inspection.addSection("host", [](engine::Inspection::Json& s) { s = HostBridge::Calls(); });
    inspection.addSection("lang", [](engine::Inspection::Json& s) { s = Helper::Current(); });
    inspection.addSection("freeCoin", [](engine::Inspection::Json& s) {
        const GameScene* farm = GameScene::Instance();
        const auto* popup =
            farm != nullptr ? dynamic_cast<const PopupFreeCoin*>(farm->popupFreeCoin.get()) : nullptr;
        // Without a farm scene, or when its popup slot is empty or holds another type, the section
        // stays as it was handed in, so a reader must expect these keys to be absent.
        if (popup == nullptr) return;
        s["theDate"] = popup->theDate;
        s["isCheckFreeCoin"] = popup->isCheckFreeCoin;
        // Whether today's gift was taken, by the store and the clock, whatever the popup last showed.
        s["claimed"] = popup->Claimed(popup->engine().clock().nowLocal());
    });
}

}  // namespace game
