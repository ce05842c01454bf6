/*
 * Works on tiles and parts that the caller owns; nothing is stored here. Tick sets a part's tick,
 * HoldTicks drops ticks the store no longer backs, and SpendParts runs HoldTicks before it takes
 * anything. The display helpers skip a missing tile, text or panel.
 */
#include "game/popups/StorageTiles.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace game {
namespace {

constexpr engine::Color kGreen = engine::Color::rgb(46, 150, 52);
constexpr engine::Color kRed = engine::Color::rgb(200, 52, 40);

engine::Text* textOf(engine::GameObject* tile, size_t child) {
    engine::GameObject* o = tile != nullptr ? tile->child(child) : nullptr;
    return o != nullptr ? o->getComponent<engine::Text>() : nullptr;
}

// A missing store counts as owning none, so the callers need no null check of their own.
bool owned(const StorageTiles::Part& part) {
    return part.owned != nullptr && *part.owned > 0;
}

}  // namespace

void StorageTiles::ShowCount(engine::GameObject* tile, int32_t count) {
    if (engine::Text* t = textOf(tile, 0)) t->text = std::to_string(count);
}

void StorageTiles::ShowTick(engine::GameObject* tile, int32_t tick, bool ticked) {
    if (engine::Text* label = textOf(tile, 1)) label->color = ticked ? kGreen : kRed;
    if (engine::Text* count = textOf(tile, 2)) {
        count->color = ticked ? kGreen : engine::Color::black();
        count->text = std::to_string(tick);
    }
}

bool StorageTiles::Tick(const Part& part) {
    // The tick pointer must be set, as it is read unchecked; only the owned count may be null.
    if (*part.tick > 0 || !owned(part)) return false;
    *part.tick = engine::sat::add(*part.tick, 1);
    return true;
}

void StorageTiles::HoldTicks(std::span<const Part> parts) {
    for (const Part& part : parts) {
        const bool usable = owned(part);
        // Cleared before the button is looked at, so a part without a button loses its stale tick
        // too.
        if (!usable) *part.tick = 0;
        if (part.button == nullptr) continue;
        part.button->interactable = usable;
        if (auto* image = part.button->gameObject().getComponent<engine::Image>())
            image->color = engine::Color::white().withAlpha(usable ? 1.0F : 0.5F);
    }
}

bool StorageTiles::SpendParts(std::span<const Part> parts) {
    // After this call a tick of 1 or more means the part's owned count exists and is above zero,
    // which the subtraction below relies on. With ticks 1, 1, 1 and counts 2, 0, 4, the second
    // tick drops to 0 and the result is false: the counts stay, but that tick remains cleared.
    HoldTicks(parts);
    if (!std::all_of(parts.begin(), parts.end(), [](const Part& p) { return *p.tick >= 1; })) return false;
    for (const Part& part : parts) {
        *part.owned = engine::sat::sub(*part.owned, 1);
        *part.tick = 0;
    }
    return true;
}

std::string StorageTiles::FillText(int32_t fill, int32_t room) {
    return std::to_string(fill) + " / " + std::to_string(room);
}

void StorageTiles::SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->text = std::move(value);
}

void StorageTiles::ShowPanel(const engine::Ref<engine::GameObject>& shown,
                             const engine::Ref<engine::GameObject>& hidden) {
    if (engine::GameObject* h = hidden.get()) h->setActive(false);
    if (engine::GameObject* s = shown.get()) s->setActive(true);
}

void StorageTiles::ShowGauge(const engine::Ref<engine::GameObject>& fill, int32_t stored, int32_t room) {
    engine::GameObject* gauge = fill.get();
    if (gauge == nullptr) return;
    // 37 of 50 gives 0.74, and 60 of 50 is clamped to 1; a room of zero or less shows a full gauge
    // instead of dividing by it.
    const float part = room > 0 ? static_cast<float>(stored) / static_cast<float>(room) : 1.0F;
    const engine::Vec3 scale = gauge->transform().localScale();
    gauge->transform().setLocalScale({std::clamp(part, 0.0F, 1.0F), scale.y, scale.z});
}

int32_t StorageTiles::Upgraded(int32_t room) {
    return engine::sat::add(room, kUpgradeRoom);
}

}  // namespace game
