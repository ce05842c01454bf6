#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Action.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BaseScene;
class GameManager;

// The fireworks show. Its object is the show area: every half second one firework is taken from the
// player's stock, and a launcher rises from the area's base line to a random height, where it bursts
// into one of four kinds of firework. The show ends when the stock is empty. Spent launchers and
// fireworks wait, hidden, in stores and are used again.
class HomeStay final : public engine::Component {
  public:
    [[nodiscard]] static HomeStay* Instance() { return instance_.get(); }

    // Where the scene's templates of the launcher and of the four kinds of firework are registered.
    static constexpr const char* kLauncherTemplate = "Fireworks/ThanPhao";
    static constexpr std::array<const char*, 4> kFireworkTemplates{
        "Fireworks/PhaoHoa1", "Fireworks/PhaoHoa2", "Fireworks/PhaoHoa3", "Fireworks/PhaoHoa4"};

    std::string thanPhao = kLauncherTemplate;
    std::string phaoHoa1 = kFireworkTemplates[0];
    std::string phaoHoa2 = kFireworkTemplates[1];
    std::string phaoHoa3 = kFireworkTemplates[2];
    std::string phaoHoa4 = kFireworkTemplates[3];
    std::vector<engine::Ref<engine::GameObject>> listThanPhaoStore;
    std::map<int32_t, std::vector<engine::Ref<engine::GameObject>>> dictionPhaoHoaStore;
    GameManager* gameManager = nullptr;
    // The screen that offers fireworks to buy.
    BaseScene* screen = nullptr;
    // A show was started by the button and has not ended (nor have fireworks been bought since).
    static inline bool isClick = false;

    static constexpr double kFirstLaunchSeconds = 1.0;
    static constexpr double kLaunchEverySeconds = 0.5;
    static constexpr double kStoreAfterSeconds = 4.0;
    static constexpr int32_t kEnoughForAShow = 5;
    static constexpr float kLowestX = -1.2F;
    static constexpr float kHighestX = 1.4F;
    static constexpr int32_t kLowestHeight = 2;
    static constexpr int32_t kHighestHeight = 3;

    static constexpr const char* kTooFew = "fireworks_too_few_for_a_show";

    void OnPhaoHoaClick();
    void EventPhaoHoa();
    void StartBanPhao();
    void InitPhaoHoa();
    void ReStoreThanPhao(engine::GameObject& launcher);
    void CreatePhaoHoa(int32_t kind, float x, float y);
    void ReStorePhaoHoa(int32_t kind, engine::GameObject& firework);
    void Wait(engine::Action action, double seconds);

    // A show is on: launches are scheduled.
    [[nodiscard]] bool IsShowRunning() const;
    // Launchers rising and fireworks bursting or burnt out but not yet stored.
    [[nodiscard]] int32_t InFlight() const;

    void awake() override;
    void start() override;

  private:
    [[nodiscard]] engine::GameObject* TakeLauncher();
    [[nodiscard]] const std::string* TemplateOf(int32_t kind) const;
    engine::Routine IWait(engine::Action action, double seconds);

    static inline engine::Ref<HomeStay> instance_;
};

}  // namespace game
