/*
 * Keeps a digest and a screen box for each step of a frame, and compares two such records to find
 * the places to draw again. The spots of all steps lie in one list, where a step knows its first
 * index and its count. The spots of a step must therefore be added right after its addSpotted(),
 * before the next step.
 */
#include "frontend/FrameFootprints.hpp"

#include <algorithm>

#include "frontend/ScreenDamage.hpp"

namespace frontend {

void FrameFootprints::clear(size_t worldItems, int width, int height) {
    steps_.clear();
    spots_.clear();
    worldItems_ = worldItems;
    width_ = width;
    height_ = height;
}

void FrameFootprints::addSpotted(uint64_t look) {
    steps_.push_back({look, SDL_Rect{}, static_cast<uint32_t>(spots_.size()), 0, false});
}

void FrameFootprints::addSpot(const SDL_Rect& place, uint64_t look) {
    Step& step = steps_.back();
    spots_.push_back({place, look});
    ++step.spotCount;
    if (step.spotCount == 1) {
        step.bounds = place;
        return;
    }
    SDL_UnionRect(&step.bounds, &place, &step.bounds);
}

size_t FrameFootprints::damageSince(const FrameFootprints& before, ScreenDamage* damage) const {
    // Steps are compared by index, so a different count would pair a step with another item's.
    if (steps_.size() != before.steps_.size() || worldItems_ != before.worldItems_ ||
        width_ != before.width_ || height_ != before.height_) {
        if (damage != nullptr) damage->addWhole();
        return 0;
    }
    size_t first = steps_.size();
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (steps_[i].look == before.steps_[i].look && !before.steps_[i].provisional) continue;
        // What changes off the screen (a cloud waiting beside it) changes nothing.
        if (!shows(i) && !before.shows(i)) continue;
        first = std::min(first, i);
        // Without a damage to fill, the first change is the whole answer.
        if (damage == nullptr) return first;
        addChanges(before, i, *damage);
    }
    return first;
}

void FrameFootprints::addChanges(const FrameFootprints& before, size_t step, ScreenDamage& damage) const {
    const Step& now = steps_[step];
    const Step& then = before.steps_[step];
    // Spots pair up by index, which needs equal counts. Otherwise the old places are damaged too,
    // so that what left them is painted over.
    if (then.provisional || now.spotCount == 0 || now.spotCount != then.spotCount) {
        before.addPlaces(step, damage);
        addPlaces(step, damage);
        return;
    }
    // Spot by spot: what is where it was, as it was, stays.
    for (uint32_t k = 0; k < now.spotCount; ++k) {
        const Spot& a = spots_[now.firstSpot + k];
        const Spot& b = before.spots_[then.firstSpot + k];
        if (a.look == b.look) continue;
        damage.add(a.place);
        damage.add(b.place);
    }
}

void FrameFootprints::addPlaces(size_t step, ScreenDamage& damage) const {
    const Step& s = steps_[step];
    if (s.spotCount == 0) {
        damage.add(s.bounds);
        return;
    }
    for (uint32_t i = 0; i < s.spotCount; ++i)
        damage.add(spots_[s.firstSpot + i].place);
}

bool FrameFootprints::shows(size_t step) const {
    const SDL_Rect screen{0, 0, width_, height_};
    // An empty box meets nothing, so a step with nothing to show counts as off the screen.
    return SDL_HasIntersection(&steps_[step].bounds, &screen) == SDL_TRUE;
}

}  // namespace frontend
