#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The gift box of the farm screen. Once a day, when the farm has settled after it opens, the box
// shows with its glow; the first tap loosens the lid (the stars pulse), the second opens it and pays
// 50 to 199 gold in a burst of coins. It pays at most once a day, however often the farm is entered.
class PanelGift final : public engine::Component {
  public:
    // The box, with its picture and the button that opens it.
    engine::Ref<engine::GameObject> btnGift;
    engine::Ref<engine::GameObject> effectGift;
    bool isRunEffect = false;
    engine::Ref<engine::Text> txtAddGold;
    engine::Ref<engine::GameObject> effectGold;
    std::array<engine::Ref<engine::GameObject>, 3> listStar{};
    // [1] the box after the first tap, [0] the opened box.
    std::array<std::string, 2> listHopQua{"ui:GiftBoxOpen", "ui:GiftBoxLoose"};
    std::vector<engine::Ref<engine::GameObject>> listCoin;
    std::vector<float> listPositionX;
    std::vector<float> listPositionY;
    int32_t countClick = 0;

    static constexpr int32_t kLeastGold = 50;
    static constexpr int32_t kMostGold = 199;
    static constexpr double kCoinsShowSeconds = 3.0;
    static constexpr float kFloatUp = 60.0F;

    void Init();
    void RunEffectGift();
    void OnGiftClick();
    void RunStar();
    void ShowMessangeEvent(const std::string& msg);
    engine::Routine CountEnd();
    void ResetPositionCoin();

    // The gift has paid today already.
    [[nodiscard]] bool PaidToday() const;
    [[nodiscard]] bool Shown() const;

    void start() override;
    void update() override;

  private:
    void ShowBox(const std::string& sprite);
    void BurstCoins();
    bool armChecked_ = false;
};

}  // namespace game
