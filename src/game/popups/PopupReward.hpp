#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/time/DateTime.hpp"
#include "game/orders/LevelRewards.hpp"
#include "game/popups/DialogHandler.hpp"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BreedManager;
class BuyItemManager;
class Car;
class CropManager;
class GameManager;
class UiControl;

// The level reward board: applies the reward of a new level and lists it in five lines, what is given
// first and then, under a line of its own, what the level unlocks in the shop with the lines that let
// the player own more. It opens with a burst of stars from the level's badge and a little fanfare.
// While it shows, touches on the stores, the order board's object, the shop building and the view are
// ignored. The gifts are given as the level is reached; the board that tells them may open later, when
// its turn comes.
class PopupReward final : public DialogHandler {
  public:
    engine::Ref<engine::Text> txtItem1;
    engine::Ref<engine::Text> txtItem2;
    engine::Ref<engine::Text> txtItem3;
    engine::Ref<engine::Text> txtItem4;
    engine::Ref<engine::Text> txtItem5;
    engine::Ref<engine::Button> btnQuit;
    // The new level, on its badge.
    engine::Ref<engine::Text> txtLevel;
    // What the level unlocks: the rule between it and what is given, and its heading.
    engine::Ref<engine::GameObject> divider;
    engine::Ref<engine::Text> txtUnlocked;
    // The stars that burst from the badge, and the fanfare.
    engine::Ref<engine::GameObject> stars;
    engine::Ref<engine::AudioSource> sound;

    static constexpr double kBurstSeconds = 0.9;
    GameManager* game = nullptr;
    CropManager* crop = nullptr;
    BreedManager* breed = nullptr;
    BuyItemManager* buy = nullptr;
    Car* car = nullptr;
    UiControl* uiControl = nullptr;
    engine::DateTime timeBegin;

    // Applies the reward of the level and gives the lines its board tells; none for a level without
    // one, nor for level 0, which marks the new game's start and so reaches level 1 (whose board is
    // asked for then).
    std::optional<LevelRewards::Lines> Grant(int32_t level);
    void ShowReward(const std::string& name1, const std::string& name2, const std::string& name3,
                    const std::string& name4, const std::string& name5);
    // The board of a level whose reward was granted: its lines, its badge, and what it unlocks.
    void ShowLevel(int32_t level, const LevelRewards::Lines& lines);
    void Open() override { DialogHandler::Open(); }
    void Close() override;
    void Finish();
    void OnQuitClick() { Close(); }

    [[nodiscard]] std::array<std::string, 5> Lines() const;

    void awake() override;

  private:
    [[nodiscard]] std::array<engine::Text*, 5> Texts() const;
    // Fills the lines and shows the board; `rights` marks the lines that let the player own more, and
    // `newInShop` names what the shop sells from now on.
    void Show(const std::array<std::string, 5>& lines, const std::array<bool, 5>& rights,
              const std::vector<std::string_view>& newInShop);
    // Lays the lines out: the gifts, then the unlocked part when there is one.
    void Arrange(const std::array<bool, 5>& rights, bool unlocked);
    void Celebrate();
};

}  // namespace game
