#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec3.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BaseScene;
class HomeStay;

// The farm screen's holidays: on a holiday the screen opens with a notice that offers a fireworks
// show, and a greeting banner welcomes a first-time player, or greets a holiday once a year. The
// greeting waits until the farm has settled: its new game, if it is one, has begun and neither the
// holiday notice nor the new game's reward board is still open.
class GameEvent final : public engine::Component {
  public:
    [[nodiscard]] static GameEvent* Instance() { return instance_.get(); }

    bool isStartGameEvent = false;
    BaseScene* gameScene = nullptr;
    HomeStay* stay = nullptr;
    // The greeting banner, a text of the interface.
    engine::Ref<engine::GameObject> effectEvent;
    std::array<std::string, 5> listEvent{};

    static constexpr double kGreetingAfterSeconds = 10.0;
    static constexpr double kBannerHoldSeconds = 3.0;
    static constexpr double kBannerGrowSeconds = 0.5;
    static constexpr double kBannerFadeSeconds = 0.3;
    static constexpr double kBannerShrinkSeconds = 0.1;

    void CheckEvent();
    void CheckDateEvent();
    void ShowMessangeEvent(const std::string& msg);
    engine::Routine WaitToStartNotifie(std::string msg);
    // Each holiday whose argument is false has its flag cleared.
    static void SetEventAllStatus(bool isNewYear, bool isValentine, bool isWomenDay,
                                  bool isInternationalLabour, bool isNoel);
    void SetGameEvent(bool value) { isStartGameEvent = value; }
    void OnRuongVangClick() {}

    // The banner's text while it shows, "" otherwise.
    [[nodiscard]] std::string BannerText() const;
    // The farm screen has started its game (a new game's first level has come) and no popup holds it.
    [[nodiscard]] static bool FarmSettled();

    void awake() override;
    void start() override;
    void update() override;

  private:
    void ScheduleGreeting(std::string_view msg);
    bool greetingChecked_ = false;
    engine::Vec3 bannerScale_ = engine::Vec3::one();

    static inline engine::Ref<GameEvent> instance_;
};

}  // namespace game
