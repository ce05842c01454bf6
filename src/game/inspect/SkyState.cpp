/*
 * Writes three sections of the state dump from the live objects of the farm: the sky, the
 * fireworks and the holiday events. Each writer starts from a singleton and gives up early when it
 * is absent, so a section may be untouched or only partly filled. Nothing is cached between dumps,
 * and the writers only read from the game.
 */
#include "game/inspect/SkyState.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/GameManager.hpp"
#include "game/environment/CloundManager.hpp"
#include "game/environment/PointLightManager.hpp"
#include "game/environment/Sun.hpp"
#include "game/events/HomeStay.hpp"
#include "game/popups/GameEvent.hpp"
#include "game/popups/PanelGift.hpp"
#include "game/popups/PopupBuyfireworks.hpp"
#include "game/screens/GameScene.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

Json clouds(const PointLightManager& dayNight) {
    Json list = Json::array();
    // The search covers the scene that the day-night manager belongs to and is made afresh for
    // each dump, so clouds added or removed since the last one are accounted for.
    for (const CloundManager* cloud : dayNight.gameObject().scene().findObjectsOfType<CloundManager>()) {
        const engine::Vec3 p = cloud->transform().localPosition();
        list.push_back({{"name", cloud->objectName()},
                        {"x", p.x},
                        {"y", p.y},
                        {"isMove", cloud->isMove},
                        {"alpha", cloud->Alpha()},
                        {"timeSave", cloud->timeSave}});
    }
    return list;
}

void writeEnvironment(Json& s) {
    const PointLightManager* dayNight = PointLightManager::Instance();
    if (dayNight == nullptr) return;
    // The sun is optional. Without one the intensity is written as 0, which reads the same as a
    // sun that gives no light.
    const Sun* sun = Sun::Instance();
    // The manager's isRaining flag is reported beside what the rain object and its sound are
    // doing, so a dump can show them disagreeing. A missing object or sound counts as not shown or
    // not playing.
    const engine::GameObject* rain = dayNight->rain.get();
    const engine::AudioSource* sound = dayNight->audioEffectRain.get();
    s = {{"phase", PointLightManager::PhaseName(dayNight->CurrentPhase())},
         {"hour", dayNight->hour},
         {"sunIntensity", sun != nullptr ? sun->Intensity() : 0.0F},
         {"lights",
          {{"bongdenNhaChinh", dayNight->IsMainHouseLightOn()},
           {"bongdenNhaLuongThuc", dayNight->IsHouseFoodLightOn()},
           {"bongdenShop", dayNight->IsShopLightOn()}}},
         {"isRaining", dayNight->isRaining},
         {"rainShown", rain != nullptr && rain->activeSelf()},
         {"rainSound", sound != nullptr && sound->isPlaying()},
         {"timeSave", dayNight->timeSave},
         {"clouds", clouds(*dayNight)}};
}

void writeFireworks(Json& s) {
    const HomeStay* show = HomeStay::Instance();
    const GameManager* game = GameManager::Instance();
    // Both are needed, as the count of fireworks lives in the game manager and the state of the
    // show in HomeStay.
    if (show == nullptr || game == nullptr) return;
    s = {{"countPhaoHoa", game->countPhaoHoa},
         {"show", show->IsShowRunning()},
         {"inFlight", show->InFlight()},
         {"isClick", HomeStay::isClick}};
    // The assignment above replaces the whole section, so the popup's two keys have to be added
    // after it. Without the popup they are absent while the rest stays.
    const GameScene* scene = GameScene::Instance();
    const auto* shop =
        scene != nullptr ? dynamic_cast<const PopupBuyfireworks*>(scene->popupBuyFireworks.get()) : nullptr;
    if (shop == nullptr) return;
    const engine::Text* change = shop->txtChange.get();
    s["quantity"] = shop->quantity;
    s["txtChange"] = change != nullptr ? change->text : "";
}

void writeEvents(Json& s) {
    const GameEvent* events = GameEvent::Instance();
    if (events != nullptr) {
        // Keys are set one at a time here, unlike in the two writers above, so whatever the
        // section already holds is kept.
        s["banner"] = events->BannerText();
        s["isStartGameEvent"] = events->isStartGameEvent;
    }
    // The gift box is looked for in the scene of the events object, so without that object it is
    // not reported either.
    const PanelGift* gift =
        events != nullptr ? events->gameObject().scene().findObjectOfType<PanelGift>() : nullptr;
    if (gift == nullptr) return;
    s["gift"] = {{"shown", gift->Shown()},
                 {"isRunEffect", gift->isRunEffect},
                 {"countClick", gift->countClick},
                 {"paidToday", gift->PaidToday()}};
}

}  // namespace

void SkyState::Install(engine::Inspection& inspection) {
    inspection.addSection("environment", writeEnvironment);
    inspection.addSection("fireworks", writeFireworks);
    inspection.addSection("events", writeEvents);
}

}  // namespace game
