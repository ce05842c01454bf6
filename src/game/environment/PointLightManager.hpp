#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/time/Routine.hpp"
#include "game/common/Singleton.hpp"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class PSControl;
class Sun;

// Day and night on the farm, from the local hour when the farm screen starts: by day the sun is bright
// and the three building lights are off; in the evening the sun fades out over three minutes and the
// lights then come on one after another; at night they come on at once, one after another. It also
// rolls the weather: rain may start with the farm screen and is rolled again every three minutes.
class PointLightManager final : public Singleton<PointLightManager> {
  public:
    using LightHandler = std::function<void(bool)>;
    enum class Phase { Day, Evening, Night };

    // The sun, which fades and brightens with the phases.
    Sun* sun = nullptr;
    engine::Ref<engine::GameObject> bongdenNhaChinh;
    engine::Ref<engine::GameObject> bongdenNhaLuongThuc;
    engine::Ref<engine::GameObject> bongdenShop;
    // 0: the main house, 1: the silo, 2: the shop.
    std::map<int32_t, LightHandler> listLightHandler;
    engine::Ref<engine::GameObject> rain;
    engine::Ref<engine::AudioSource> audioEffectRain;
    // The mist that comes in with the rain and lifts when it stops.
    engine::Ref<PSControl> fog;
    int32_t hour = 0;
    // The next light to come on in the sequence.
    int32_t index = 0;
    bool isRaining = false;
    // Minutes since 1970 (UTC) at the last weather roll; now when the manager is created.
    double timeSave = 0.0;

    static constexpr double kWeatherMinutes = 3.0;
    static constexpr double kFirstLightSeconds = 1.0;
    static constexpr double kNextLightSeconds = 0.3;
    static constexpr double kRainShowsAfterSeconds = 2.0;
    static constexpr float kFogLiftSeconds = 4.0F;
    // The rain roll: a whole number from 0 to 9; this or more brings rain (3 chances in 10).
    static constexpr int32_t kRainFrom = 7;

    [[nodiscard]] static Phase PhaseOf(int32_t hour);
    [[nodiscard]] static std::string_view PhaseName(Phase phase);
    [[nodiscard]] Phase CurrentPhase() const { return PhaseOf(hour); }

    void RegisterAddLightHandler();
    void CheckTimer();
    void DusK();
    void Dark();
    void DayTime();
    void LightCallback();
    void StartLight();
    void MainHouseLight(bool isEnable) { Show(bongdenNhaChinh.get(), isEnable); }
    void HouseFoodLight(bool isEnable) { Show(bongdenNhaLuongThuc.get(), isEnable); }
    void ShopLight(bool isEnable) { Show(bongdenShop.get(), isEnable); }
    [[nodiscard]] bool IsMainHouseLightOn() const { return IsOn(bongdenNhaChinh.get()); }
    [[nodiscard]] bool IsHouseFoodLightOn() const { return IsOn(bongdenNhaLuongThuc.get()); }
    [[nodiscard]] bool IsShopLightOn() const { return IsOn(bongdenShop.get()); }
    void Raining();
    engine::Routine IEStartRain();
    void StopRain();

    void start() override;
    void update() override;

  protected:
    void Awake() override;

  private:
    static void Show(engine::GameObject* light, bool on);
    [[nodiscard]] static bool IsOn(const engine::GameObject* light);
};

}  // namespace game
