/*
 * Sets the farm's light by the hour read in start() and switches rain on and off from update().
 * CheckTimer picks the phase; evening and night both end in LightCallback, which repeats
 * StartLight to walk through listLightHandler, while day turns the lights off at once. The weather
 * runs apart from this on timeSave, with isRaining shared by the roll, the rain routine and
 * StopRain.
 */
#include "game/environment/PointLightManager.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "game/common/Utils.hpp"
#include "game/environment/PSControl.hpp"
#include "game/environment/Sun.hpp"
#include "game/environment/WeatherClock.hpp"
#include "game/services/SoundManager.hpp"

namespace game {

// Evening is 19 and 20, day is 6 to 18, and the rest, 21 to 5, is night.
PointLightManager::Phase PointLightManager::PhaseOf(int32_t hour) {
    if (hour == 19 || hour == 20) return Phase::Evening;
    if (hour >= 6 && hour <= 18) return Phase::Day;
    return Phase::Night;
}

std::string_view PointLightManager::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Day:
            return "day";
        case Phase::Evening:
            return "evening";
        case Phase::Night:
            return "night";
    }
    return "day";
}

void PointLightManager::Awake() {
    timeSave = WeatherClock::MinutesNow(engine().clock());
    // LightCallback and StartLight refer to this operation by the same text, so the three must
    // change together.
    bindOperation("StartLight", [this] { StartLight(); });
}

void PointLightManager::start() {
    listLightHandler.clear();
    hour = engine().clock().nowLocal().hour();
    // The handlers must be in the map before CheckTimer, because DayTime calls them straight away.
    RegisterAddLightHandler();
    CheckTimer();
    Raining();
}

void PointLightManager::RegisterAddLightHandler() {
    listLightHandler[0] = [this](bool on) { MainHouseLight(on); };
    listLightHandler[1] = [this](bool on) { HouseFoodLight(on); };
    listLightHandler[2] = [this](bool on) { ShopLight(on); };
}

void PointLightManager::CheckTimer() {
    switch (CurrentPhase()) {
        case Phase::Evening:
            DusK();
            break;
        case Phase::Day:
            DayTime();
            break;
        case Phase::Night:
            Dark();
            break;
    }
}

void PointLightManager::DusK() {
    // The lights wait for the end of the sun's fade, unlike in Dark, which starts them itself.
    if (sun != nullptr) sun->DusK([this] { LightCallback(); });
}

void PointLightManager::Dark() {
    if (sun != nullptr) sun->DarkNight();
    LightCallback();
}

void PointLightManager::DayTime() {
    if (sun != nullptr) sun->DayTime();
    for (const auto& [slot, light] : listLightHandler)
        light(false);
}

void PointLightManager::LightCallback() {
    index = 0;
    // The lights come on about 1.0, 1.3 and 1.6 seconds from now; the fourth call finds index at 3
    // and cancels the repeat.
    invokeRepeating("StartLight", kFirstLightSeconds, kNextLightSeconds);
}

void PointLightManager::StartLight() {
    if (index > 2) {
        cancelInvoke("StartLight");
        return;
    }
    // Looked up with find, since operator[] would insert an empty handler for a missing slot, and
    // calling that throws.
    if (const auto it = listLightHandler.find(index); it != listLightHandler.end()) it->second(true);
    ++index;
}

void PointLightManager::Show(engine::GameObject* light, bool on) {
    if (light != nullptr) light->setActive(on);
}

bool PointLightManager::IsOn(const engine::GameObject* light) {
    return light != nullptr && light->activeSelf();
}

void PointLightManager::Raining() {
    if (Utils::Random(0, 9) < kRainFrom) return;
    // Set before the routine starts, because the routine gives up after its wait if this is false.
    isRaining = true;
    startRoutine(IEStartRain());
}

engine::Routine PointLightManager::IEStartRain() {
    SoundManager::PlayEffect(audioEffectRain.get());
    if (PSControl* mist = fog.get()) mist->Show();
    co_await engine::WaitSeconds{kRainShowsAfterSeconds};
    // The rain may have been stopped while its first drops were on the way.
    if (!isRaining) co_return;
    if (engine::GameObject* drops = rain.get()) drops->setActive(true);
}

void PointLightManager::StopRain() {
    isRaining = false;
    if (engine::GameObject* drops = rain.get()) drops->setActive(false);
    // A looping sound never ends by itself.
    if (engine::AudioSource* sound = audioEffectRain.get()) sound->stop();
    // ChangeAlpha hides the mist's object once it has faded, so mist that is already hidden is
    // left alone.
    if (PSControl* mist = fog.get(); mist != nullptr && mist->gameObject().activeSelf())
        mist->ChangeAlpha(0.0F, kFogLiftSeconds);
}

void PointLightManager::update() {
    if (isRaining) SoundManager::FollowSwitch(audioEffectRain.get());
    const double now = WeatherClock::MinutesNow(engine().clock());
    if (WeatherClock::MinutesSince(timeSave, now) < kWeatherMinutes) return;
    timeSave = now;
    // Rain is not rolled again while it falls: the first check after three minutes stops it, and
    // the next chance of rain comes at least three minutes later.
    if (isRaining) {
        StopRain();
    } else {
        Raining();
    }
}

}  // namespace game
