#include "game/popups/PopupReward.hpp"

#include "engine/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/orders/Car.hpp"
#include "game/orders/LevelRewards.hpp"
#include "game/popups/EventListener.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {

void PopupReward::awake() {
    DialogHandler::awake();
    // Wired when the board is made, not each time it shows, so its listeners do not pile up.
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
}

std::optional<LevelRewards::Lines> PopupReward::Grant(int32_t level) {
    if (game == nullptr) return std::nullopt;
    if (level == 0) {
        timeBegin = engine().clock().nowLocal();
        engine().store().setString("TimeBegin", timeBegin.toText());
        engine().store().save();
        game->CheckLevel();
        return std::nullopt;
    }
    if (!LevelRewards::HasRow(level)) return std::nullopt;
    const LevelRewards::Lines lines = LevelRewards::Apply(level, {game, crop, breed, buy, car});
    // The first level marks a saved farm: it is committed with its purse, its plots and its wheat, or
    // a crash would leave a farm that never gets them.
    if (level == 1) BaseScene::CommitWithFarm();
    return lines;
}

void PopupReward::ShowReward(const std::string& name1, const std::string& name2, const std::string& name3,
                             const std::string& name4, const std::string& name5) {
    UiControl::isShowReward = true;
    const std::array<engine::Text*, 5> texts{txtItem1.get(), txtItem2.get(), txtItem3.get(), txtItem4.get(),
                                             txtItem5.get()};
    const std::array<const std::string*, 5> values{&name1, &name2, &name3, &name4, &name5};
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] != nullptr) texts[i]->text = *values[i];
    }
    ShowWithContainer();
    // A reward board closes the action panel like any other board.
    if (uiControl != nullptr) uiControl->ShowIsStack("Reward");
    Open();
}

std::array<std::string, 5> PopupReward::Lines() const {
    const std::array<const engine::Text*, 5> texts{txtItem1.get(), txtItem2.get(), txtItem3.get(),
                                                   txtItem4.get(), txtItem5.get()};
    std::array<std::string, 5> lines;
    for (size_t i = 0; i < texts.size(); ++i)
        lines[i] = texts[i] != nullptr ? texts[i]->text : "";
    return lines;
}

void PopupReward::Close() {
    Finish();
    DialogHandler::Close();
}

void PopupReward::Finish() {
    HideWithContainer();
    UiControl::isShowReward = false;
    if (uiControl != nullptr) uiControl->isCheckUI = false;
}

}  // namespace game
