#include "game/scenes/EnvironmentBuilder.hpp"

#include <array>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/environment/CloundManager.hpp"
#include "game/environment/PSControl.hpp"
#include "game/environment/PointLightManager.hpp"
#include "game/environment/Rain.hpp"
#include "game/environment/Sun.hpp"
#include "game/events/HomeStay.hpp"
#include "game/scenes/FarmUiBuilder.hpp"
#include "game/scenes/ParticleLook.hpp"
#include "game/scenes/WorldBuilder.hpp"
#include "game/services/SoundManager.hpp"

namespace game {
namespace {

// The light of a lamp's warm bulb.
constexpr engine::Color kLampLight = engine::Color::rgb(255, 214, 150);
// What the farm keeps of the light on a clear night.
constexpr engine::Color kMoonlight = engine::Color::rgb(64, 76, 122);
// Things on the camera stand at the world's depth.
constexpr float kCameraDepth = 10.0F;
// The base of the clouds' drawing orders; each cloud takes two numbers from here up, one for its
// shadow and one for its picture.
constexpr int kCloudOrder = 2000;

// A building's light: the lit windows drawn over the building, and the lamp's glow on the ground.
struct Lamp {
    const char* building;
    const char* light;
    engine::Vec2 glowAt;
    float range;
};
// The order of the rows is tied to kLampFields further down: row i fills field i, so a lamp added,
// removed or moved here needs the same change there.
constexpr std::array<Lamp, 3> kLamps{{
    {"MainHouse", "bongdenNhaChinh", {0.0F, -0.5F}, 4.2F},
    {"Nhaluongthuc", "bongdenNhaLuongThuc", {0.0F, -1.1F}, 2.3F},
    {"Shop", "bongdenShop", {0.0F, -0.4F}, 4.0F},
}};

// A cloud, its size, where it waits and whether it is in the sky when the farm opens.
struct Cloud {
    engine::Vec2 at;
    engine::Vec2 size;
    bool shown;
};
// The two hidden clouds wait at the start x of CloundManager, at heights of their own; the two
// shown ones open inside the scene at places of their own.
constexpr std::array<Cloud, 4> kClouds{{
    {{-12.0F, 4.2F}, {6.0F, 3.3F}, true},
    {{CloundManager::kStartX, 9.0F}, {4.6F, 2.6F}, false},
    {{9.5F, -2.4F}, {5.2F, 2.9F}, true},
    {{CloundManager::kStartX, -10.0F}, {6.6F, 3.6F}, false},
}};

// The manager's field for each lamp, in the order of kLamps.
constexpr std::array<engine::Ref<engine::GameObject> PointLightManager::*, 3> kLampFields{
    &PointLightManager::bongdenNhaChinh, &PointLightManager::bongdenNhaLuongThuc,
    &PointLightManager::bongdenShop};

}  // namespace

EnvironmentBuilder::Built EnvironmentBuilder::Build(engine::Scene& scene, engine::GameObject& farm,
                                                    engine::GameObject& camera) {
    WorldBuilder world(scene);
    engine::GameObject& sunObject = world.object(nullptr, "Sun", {});
    auto& light = sunObject.addComponent<engine::SceneLight>();
    light.global = true;
    light.intensity = Sun::kDayIntensity;
    light.fullIntensity = Sun::kDayIntensity;
    light.darkColor = kMoonlight;
    auto& sun = sunObject.addComponent<Sun>();
    sun.light = light;

    auto& dayNight = world.object(nullptr, "DayNight", {}).addComponent<PointLightManager>();
    dayNight.sun = &sun;
    BuildLights(world, farm, dayNight);
    BuildClouds(world, farm);
    BuildRain(world, camera, dayNight);

    // The show area stays on the screen, low in the middle, so the bursts fill the sky above the farm.
    engine::GameObject& area = world.object(&camera, "HomeStay", {});
    area.transform().setLocalPosition({0.6F, -4.0F, kCameraDepth});
    area.transform().setLocalScale({2.6F, 2.6F, 1.0F});
    auto& show = area.addComponent<HomeStay>();
    return {&dayNight, &show};
}

void EnvironmentBuilder::BuildLights(WorldBuilder& world, engine::GameObject& farm,
                                     PointLightManager& dayNight) {
    for (size_t i = 0; i < kLamps.size(); ++i) {
        const Lamp& lamp = kLamps[i];
        engine::GameObject* building = farm.findChild(lamp.building);
        const auto* picture =
            building != nullptr ? building->getComponent<engine::SpriteRenderer>() : nullptr;
        // A building that is missing, or has no sprite, is skipped and its field in the manager
        // stays unset. The index still advances, so the remaining lamps keep their own fields.
        if (picture == nullptr) continue;
        engine::GameObject& lit = world.object(building, lamp.light, {});
        auto& windows = lit.addComponent<engine::SpriteRenderer>();
        // The lit picture is found by name: "MainHouse" uses the sprite "MainHouse_Lit".
        windows.sprite = std::string(lamp.building) + "_Lit";
        windows.size = picture->size;
        windows.sortingLayer = picture->sortingLayer;
        // The windows copy the building's size and layer and go one order higher, so they cover it
        // exactly and are drawn over it.
        windows.sortingOrder = picture->sortingOrder + 1;
        // The glow is a child of the lit windows' object, so the single reference stored in the
        // manager leads to both.
        engine::GameObject& glow = world.object(&lit, "Glow", lamp.glowAt);
        auto& bulb = glow.addComponent<engine::SceneLight>();
        bulb.range = lamp.range;
        bulb.color = kLampLight;
        // Lamps start switched off, matching the daylight the sun starts with.
        lit.setActive(false);
        // Assigns through a pointer to member: for i = 1 this sets bongdenNhaLuongThuc.
        dayNight.*kLampFields[i] = lit;
    }
}

void EnvironmentBuilder::BuildClouds(WorldBuilder& world, engine::GameObject& farm) {
    engine::GameObject& sky = world.object(&farm, "Sky", {});
    for (size_t i = 0; i < kClouds.size(); ++i) {
        const Cloud& c = kClouds[i];
        engine::GameObject& cloud = world.object(&sky, "Cloud" + std::to_string(i + 1), c.at);
        auto& picture = cloud.addComponent<engine::SpriteRenderer>();
        picture.sprite = "Cloud";
        picture.size = c.size;
        // Picture and shadow interleave: cloud 0 has its shadow at 2000 and its picture at 2001,
        // cloud 3 has 2006 and 2007. A cloud is thus drawn over its own shadow, and a later
        // cloud's shadow falls over an earlier cloud.
        picture.sortingOrder = kCloudOrder + static_cast<int>(i) * 2 + 1;
        // Its shadow on the ground below it, which comes and goes with it.
        engine::GameObject& shadow = world.object(&cloud, "Shadow", {c.size.x * 0.25F, -c.size.y * 1.1F});
        auto& dark = shadow.addComponent<engine::SpriteRenderer>();
        dark.sprite = "CloudShadow";
        // The shadow scales with the cloud: the first one, 6.0 by 3.3, gets a shadow of 5.7 by
        // 2.31, set 1.5 to the right and 3.63 below.
        dark.size = {c.size.x * 0.95F, c.size.y * 0.7F};
        dark.sortingOrder = kCloudOrder + static_cast<int>(i) * 2;
        // The manager is added last, so the picture and the shadow are both in place when
        // ChangleAlpha is called for a cloud that starts hidden.
        auto& manager = cloud.addComponent<CloundManager>();
        if (!c.shown) manager.ChangleAlpha(0.0F);
    }
}

void EnvironmentBuilder::BuildRain(WorldBuilder& world, engine::GameObject& camera,
                                   PointLightManager& dayNight) {
    const float halfHeight = FarmLayout::kCameraHalfHeight;
    // Wide enough for any window shape the farm is shown in.
    const float width = halfHeight * 2.0F * 2.4F;
    // The drops fall from under the top bar, so none crosses it: its height in world units where the
    // interface's scale follows the screen's height, and so at least on any other screen.
    const float bar = FarmUiBuilder::kTopBarHeight / engine::Canvas::kReferenceSize.y * halfHeight * 2.0F;
    constexpr float kDropLength = 0.85F;
    constexpr float kDropBand = 1.0F;
    constexpr float kSplashSize = 0.5F;
    engine::GameObject& rain = world.object(&camera, "Rain", {});
    rain.transform().setLocalPosition({0, 0, kCameraDepth});
    rain.addComponent<Rain>();
    // A grey sky over the farm while it rains.
    engine::GameObject& overcast = world.object(&rain, "Overcast", {});
    auto& grey = overcast.addComponent<engine::SpriteRenderer>();
    grey.color = engine::Color::rgb(62, 78, 104, 78);
    grey.size = {width, halfHeight * 2.2F};
    grey.sortingLayer = PSControl::kLayer;
    ParticleLook{.sprite = "Rain",
                 .color = engine::Color::rgb(225, 236, 255, 235),
                 .area = {width, kDropBand},
                 .direction = {-0.16F, -1.0F},
                 .spreadDegrees = 3.0F,
                 .speed = 17.0F,
                 .lifetime = 1.15F,
                 .ratePerSecond = 420.0F,
                 .size = kDropLength,
                 .sortingOrder = 2}
        .AddTo(world.object(&rain, "Drops", {-2.0F, halfHeight - bar - (kDropBand + kDropLength) * 0.5F}),
               PSControl::kLayer);
    ParticleLook{.sprite = "Splash",
                 .color = engine::Color::rgb(220, 235, 255, 170),
                 .area = {width, halfHeight * 2.0F - bar - kSplashSize},
                 .speed = 0.05F,
                 .lifetime = 0.35F,
                 .ratePerSecond = 110.0F,
                 .size = kSplashSize,
                 .sortingOrder = 1}
        .AddTo(world.object(&rain, "Splashes", {0.0F, -(bar + kSplashSize) * 0.5F}), PSControl::kLayer);
    rain.setActive(false);
    dayNight.rain = rain;

    auto& sound = world.object(&camera, "RainSound", {}).addComponent<engine::AudioSource>();
    sound.clip = "Rain";
    sound.loop = true;
    sound.volume = 0.55F;
    sound.category = std::string(SoundManager::kEffectsCategory);
    dayNight.audioEffectRain = sound;

    engine::GameObject& mist = world.object(&camera, "Fog", {0.0F, -1.0F});
    mist.transform().setLocalPosition({0.0F, -1.0F, kCameraDepth});
    ParticleLook{.sprite = "Fog",
                 .color = engine::Color::rgb(225, 232, 244, 46),
                 .area = {width, halfHeight * 1.8F},
                 .direction = {1.0F, 0.08F},
                 .spreadDegrees = 20.0F,
                 .speed = 0.7F,
                 .lifetime = 9.0F,
                 .ratePerSecond = 7.0F,
                 .size = 6.5F}
        .AddTo(mist, PSControl::kLayer);
    auto& lift = mist.addComponent<PSControl>();
    mist.setActive(false);
    dayNight.fog = lift;
}

}  // namespace game
