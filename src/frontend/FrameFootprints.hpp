#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace frontend {

class ScreenDamage;

// What each step of a frame (the background, each world item, the light, each interface item) puts on
// the screen, as far as telling two frames apart needs: a digest of everything its pixels depend on,
// and where they may land. Particles drawn one by one, and the lights, each have their own place and
// digest, so a shower of drops damages where the drops were and are, not the box around them all, and
// a rocket's glow where it was and is.
class FrameFootprints {
  public:
    struct Step {
        uint64_t look = 0;
        SDL_Rect bounds{};
        // The places of its particles in spots(), when it has them.
        uint32_t firstSpot = 0;
        uint32_t spotCount = 0;
        // Drawn from a stand-in (see SteadyRequests): drawn again next frame, changed or not.
        bool provisional = false;
    };

    // A new frame of `worldItems` world items on a screen of width x height.
    void clear(size_t worldItems, int width, int height);
    void add(uint64_t look, const SDL_Rect& bounds) { steps_.push_back({look, bounds, 0, 0, false}); }
    void markProvisional(size_t step) { steps_[step].provisional = true; }
    // A step of parts with places of their own (particles, lights), added one by one with addSpot():
    // where it changes, only the parts that changed damage the screen.
    void addSpotted(uint64_t look);
    void addSpot(const SDL_Rect& place, uint64_t look);

    // Adds to `damage` (when given) the places of every step that differs from `before` (or that it
    // drew from a stand-in), and returns
    // the first such step (the step count when none does). A frame of another shape (other items,
    // another screen) damages the whole screen, from step 0.
    size_t damageSince(const FrameFootprints& before, ScreenDamage* damage) const;

    [[nodiscard]] size_t size() const { return steps_.size(); }
    [[nodiscard]] bool empty() const { return steps_.empty(); }
    [[nodiscard]] const Step& step(size_t i) const { return steps_[i]; }

  private:
    struct Spot {
        SDL_Rect place;
        uint64_t look = 0;
    };

    void addChanges(const FrameFootprints& before, size_t step, ScreenDamage& damage) const;
    void addPlaces(size_t step, ScreenDamage& damage) const;
    [[nodiscard]] bool shows(size_t step) const;

    std::vector<Step> steps_;
    std::vector<Spot> spots_;
    size_t worldItems_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace frontend
