#include "game/popups/PopupReward.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/DisplayName.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/orders/Car.hpp"
#include "game/orders/LevelRewards.hpp"
#include "game/popups/EventListener.hpp"
#include "game/services/SoundManager.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

// Where the lines stand, down from the board's top edge: the gifts under the badge, then the rule, the
// heading of what is unlocked and the lines that let the player own more, smaller. The board is as
// tall as they need, with the button below them.
constexpr float kTop = 122.0F;
constexpr float kBottom = 88.0F;
constexpr float kGiftStep = 32.0F;
constexpr float kGiftSize = 22.0F;
constexpr float kRightStep = 26.0F;
constexpr float kRightSize = 18.0F;
constexpr float kHeading = 46.0F;
constexpr float kRuleGap = 7.0F;
// How far the stars fly from the badge, and how they turn.
constexpr float kStarReach = 170.0F;
constexpr float kStarTurn = 200.0F;

void place(engine::GameObject& o, float y) {
    if (auto* rect = o.getComponent<engine::RectTransform>()) rect->anchoredPosition.y = y;
}

std::string joined(const std::vector<std::string_view>& kinds) {
    std::string all;
    for (const std::string_view kind : kinds) {
        if (!all.empty()) all += ", ";
        all += Helper::GetText(DisplayName::Of(kind));
    }
    return all;
}

}  // namespace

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
    Show({name1, name2, name3, name4, name5}, {}, {});
}

void PopupReward::ShowLevel(int32_t level, const LevelRewards::Lines& lines) {
    if (engine::Text* badge = txtLevel.get()) badge->text = std::to_string(level);
    Show(lines, LevelRewards::RightsOf(level), LevelRewards::NewInShop(level));
}

void PopupReward::Show(const std::array<std::string, 5>& lines, const std::array<bool, 5>& rights,
                       const std::vector<std::string_view>& newInShop) {
    UiControl::isShowReward = true;
    const std::array<engine::Text*, 5> texts = Texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] != nullptr) texts[i]->text = lines[i];
    }
    const bool anyRight = std::find(rights.begin(), rights.end(), true) != rights.end();
    if (engine::Text* heading = txtUnlocked.get()) {
        heading->text = !newInShop.empty()
                            ? Helper::Format("reward_new_in_shop", {{"kinds", joined(newInShop)}})
                        : anyRight ? Helper::GetText("reward_may_own_more")
                                   : std::string();
    }
    Arrange(rights, anyRight || !newInShop.empty());
    ShowWithContainer();
    // A reward board closes the action panel like any other board.
    if (uiControl != nullptr) uiControl->ShowIsStack("Reward");
    Open();
    Celebrate();
}

void PopupReward::Arrange(const std::array<bool, 5>& rights, bool unlocked) {
    const std::array<engine::Text*, 5> texts = Texts();
    float y = -kTop;
    // The lines of one kind, one under the other from `y` down.
    const auto stack = [&](bool right, float step, float size) {
        bool any = false;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == nullptr || texts[i]->text.empty() || rights[i] != right) continue;
            texts[i]->fontSize = size;
            place(texts[i]->gameObject(), y - step * 0.5F);
            y -= step;
            any = true;
        }
        return any;
    };
    const bool gifts = stack(false, kGiftStep, kGiftSize);
    // The rule parts what is given from what is unlocked; with nothing given there is nothing to part.
    if (engine::GameObject* rule = divider.get()) {
        rule->setActive(unlocked && gifts);
        place(*rule, y - kRuleGap);
    }
    if (unlocked && gifts) y -= 2.0F * kRuleGap;
    if (engine::Text* heading = txtUnlocked.get()) {
        heading->gameObject().setActive(unlocked);
        place(heading->gameObject(), y - kHeading * 0.5F);
    }
    if (unlocked) y -= kHeading;
    stack(true, kRightStep, kRightSize);
    if (auto* board = gameObject().getComponent<engine::RectTransform>()) board->sizeDelta.y = kBottom - y;
}

void PopupReward::Celebrate() {
    SoundManager::PlayEffect(sound.get());
    engine::GameObject* burst = stars.get();
    if (burst == nullptr) return;
    engine::TweenManager& tweens = engine().tweens();
    const size_t count = burst->childCount();
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject& star = *burst->child(i);
        auto* rect = star.getComponent<engine::RectTransform>();
        auto* picture = star.getComponent<engine::Image>();
        if (rect == nullptr || picture == nullptr) continue;
        tweens.killTarget(star);
        tweens.killTarget(*picture);
        // Evenly round the badge, every other star a little farther.
        const float a = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        const float reach = kStarReach * (i % 2 == 0 ? 1.0F : 0.72F);
        rect->anchoredPosition = {};
        star.transform().setLocalScale({0.3F, 0.3F, 1.0F});
        star.transform().setLocalRotation(0.0F);
        picture->color.a = 1.0F;
        tweens.anchorPosition(*rect, {reach * std::cos(a), reach * std::sin(a)}, kBurstSeconds)
            .setEase(engine::Ease::OutCubic);
        tweens.scale(star, {1.0F, 1.0F, 1.0F}, kBurstSeconds * 0.4).setEase(engine::Ease::OutBack);
        tweens.rotate(star, kStarTurn, kBurstSeconds);
        tweens.fade(*picture, 0.0F, kBurstSeconds * 0.5).setDelay(kBurstSeconds * 0.5);
    }
}

std::array<engine::Text*, 5> PopupReward::Texts() const {
    return {txtItem1.get(), txtItem2.get(), txtItem3.get(), txtItem4.get(), txtItem5.get()};
}

std::array<std::string, 5> PopupReward::Lines() const {
    const std::array<engine::Text*, 5> texts = Texts();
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
