/*
 * Raises a small figure with an icon and an amount above the pointer when a counter goes up. Each
 * frame update compares the counts with those of the frame before, keeps the rises that come with
 * a touch or just after it, and hands them to Spawn. Gather adds a gain to a young figure of the
 * same icon; otherwise Spawn builds a new one, which Rise moves, fades and destroys. Icons and
 * Tally must list the counters in the same order, because a gain finds its icon by index alone.
 */
#include "game/popups/FloatingFigures.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Utils.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/popups/UiBuilder.hpp"

namespace game {
namespace {

constexpr const char* kGoldIcon = "icon:Gold";
constexpr const char* kExperienceIcon = "icon:Level";
constexpr float kLineHeight = 34.0F;
// Where the tally keeps the experience, and the level with the experience it needs after the counters.
constexpr size_t kExperience = 1;

engine::Color colourOf(const std::string& icon) {
    if (icon == kGoldIcon) return engine::Color::rgb(255, 214, 64);
    if (icon == kExperienceIcon) return engine::Color::rgb(150, 220, 255);
    return engine::Color::white();
}

}  // namespace

// Built once, on the first call. Counters without an item are passed over here just as in Tally;
// if only one of the two did so, the gains after that place would show the wrong icon.
const std::vector<std::string>& FloatingFigures::Icons() {
    static const std::vector<std::string> icons = [] {
        std::vector<std::string> all{kGoldIcon, kExperienceIcon};
        for (const auto& c : CropManager::Counters()) {
            if (!c.item.empty()) all.push_back(FarmItems::Icon(c.item));
        }
        for (const auto& c : BreedManager::Counters()) {
            if (!c.item.empty()) all.push_back(FarmItems::Icon(c.item));
        }
        return all;
    }();
    return icons;
}

// A missing manager gives zeros and not fewer entries, so the positions hold. The level and the
// experience it needs come last, past the end of Icons, so update does not show them as gains.
void FloatingFigures::Tally(std::vector<int32_t>& into) {
    into.clear();
    const GameManager* g = GameManager::Instance();
    into.push_back(g != nullptr ? g->gold : 0);
    into.push_back(g != nullptr ? g->experience : 0);
    const CropManager* silo = CropManager::Instance();
    for (const auto& c : CropManager::Counters()) {
        if (!c.item.empty()) into.push_back(silo != nullptr ? silo->*c.member : 0);
    }
    const BreedManager* barn = BreedManager::Instance();
    for (const auto& c : BreedManager::Counters()) {
        if (!c.item.empty()) into.push_back(barn != nullptr ? barn->*c.member : 0);
    }
    into.push_back(g != nullptr ? g->level : 0);
    into.push_back(g != nullptr ? g->hasExperienced : 0);
}

int32_t FloatingFigures::Gained(size_t i) const {
    if (i != kExperience) return now_[i] - last_[i];
    // A level reached on the way started the experience again from 0: what filled the old level counts.
    const size_t level = now_.size() - 2;
    // Going from 90 of 100 to 5 on the next level counts as 5 + (100 - 90) = 15, where the plain
    // difference would be -85 and show nothing. The sum saturates instead of overflowing.
    if (now_[level] > last_[level])
        return engine::sat::add(now_[i], std::max(0, last_[level + 1] - last_[i]));
    return now_[i] - last_[i];
}

void FloatingFigures::update() {
    // Destroyed figures leave the list before Gather can look at them.
    std::erase_if(figures, [](const Figure& f) { return !f.object || f.object->destroyRequested(); });
    const engine::Input& input = engine().input();
    // The count starts at a huge value, so no gain is taken for a touch's before the first touch.
    sinceTouch_ = input.pointerHeld() || input.pointerDown() || input.pointerUp()
                      ? 0.0
                      : sinceTouch_ + engine().time().deltaSeconds();
    Tally(now_);
    std::vector<std::pair<std::string, int32_t>> gains;
    // On the first frame last_ is empty, so the sizes differ and what the player already owns is
    // not taken for a gain.
    if (now_.size() == last_.size() && sinceTouch_ <= kTouchSeconds && engine().featureOn(kFeature)) {
        const std::vector<std::string>& icons = Icons();
        for (size_t i = 0; i < icons.size(); ++i) {
            if (const int32_t gain = Gained(i); gain > 0) gains.emplace_back(icons[i], gain);
        }
    }
    // Done even when nothing is shown, so a gain without a touch is used up here and cannot turn
    // up at the next one.
    std::swap(now_, last_);
    if (!gains.empty()) Spawn(input.pointerPosition(), gains);
}

void FloatingFigures::Spawn(engine::Vec2 screen, const std::vector<std::pair<std::string, int32_t>>& gains) {
    engine::GameObject* root = layer.get();
    if (root == nullptr) return;
    const engine::Canvas* canvas = nullptr;
    // The canvas may sit on the layer itself or on a parent above it; its scale turns pixels into
    // interface units.
    for (engine::GameObject* o = root; o != nullptr && canvas == nullptr; o = o->parent()) {
        canvas = o->getComponent<engine::Canvas>();
    }
    if (canvas == nullptr) return;
    const float f = canvas->scaleFactor();
    const engine::Vec2 half = engine().screen().size() * 0.5F;
    // Above the finger, so the finger does not hide it.
    const engine::Vec2 at{(screen.x - half.x) / f, (half.y - screen.y) / f + 40.0F};
    UiBuilder ui(root->scene());
    float line = 0.0F;
    for (const auto& [icon, amount] : gains) {
        // A gathered gain takes no line: of three gains with the first one gathered, the other two
        // stand 0 and 34 units above the start.
        if (Gather(icon, amount)) continue;
        const engine::Vec2 place{at.x, at.y + kLineHeight * line};
        line += 1.0F;
        engine::GameObject& figure = ui.node(*root, "Figure", UiBox::centre(place, {150, 34}));
        engine::Image& picture = ui.image(figure, "Icon", UiBox::at({0.0F, 0.5F}, {6, 0}, {30, 30}), icon);
        picture.raycastTarget = false;
        picture.preserveAspect = true;
        const std::string text = Utils::Gain(amount);
        engine::Text& label = ui.text(figure, "Amount", UiBox::at({0.0F, 0.5F}, {40, 0}, {110, 32}), text, 24,
                                      engine::TextAlign::Left, colourOf(icon), true);
        label.outline = true;
        figures.push_back(
            {text, icon, engine::Ref<engine::GameObject>(&figure), amount, engine().time().time()});
        Rise(figure, place);
    }
}

bool FloatingFigures::Gather(const std::string& icon, int32_t amount) {
    const double now = engine().time().time();
    for (Figure& f : figures) {
        // The age is counted from the figure's birth, which a joining gain does not renew. With
        // gains at 0, 0.3, 0.5 and 0.7 seconds the first three share a figure and the fourth
        // starts another.
        if (f.icon != icon || !f.object || now - f.bornAt > kGatherSeconds) continue;
        f.amount = engine::sat::add(f.amount, amount);
        f.text = Utils::Gain(f.amount);
        for (engine::GameObject* part : f.object->children()) {
            if (auto* label = part->getComponent<engine::Text>()) label->text = f.text;
        }
        return true;
    }
    return false;
}

// The climb slows down while the fade speeds up, so the amount can be read: at half the time the
// figure has risen 52.5 of its 70 units and lost only a quarter of its alpha.
void FloatingFigures::Rise(engine::GameObject& figure, engine::Vec2 at) {
    engine::TweenManager& tweens = engine().tweens();
    if (auto* rect = figure.getComponent<engine::RectTransform>()) {
        tweens.anchorPositionY(*rect, at.y + kRise, kRiseSeconds).setEase(engine::Ease::OutQuad);
    }
    for (engine::GameObject* part : figure.children()) {
        if (auto* graphic = part->getComponent<engine::Text>())
            tweens.fade(*graphic, 0.0F, kRiseSeconds).setEase(engine::Ease::InQuad);
        if (auto* graphic = part->getComponent<engine::Image>())
            tweens.fade(*graphic, 0.0F, kRiseSeconds).setEase(engine::Ease::InQuad);
    }
    // The delay is as long as the tweens, so the figure goes when it is fully faded. Its entry in
    // the list is dropped by a later update.
    tweens.delayedCall(&figure, kRiseSeconds, [ref = engine::Ref<engine::GameObject>(&figure)] {
        if (engine::GameObject* o = ref.get()) o->destroy();
    });
}

}  // namespace game
