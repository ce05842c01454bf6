/*
 * Turns linear progress into shaped progress with one closed formula per curve, keeping no state
 * between calls. applyEase settles both ends itself, so the formulas, outBounce among them, see
 * only values strictly between 0 and 1.
 */
#include "engine/tween/Ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Four arcs of one parabola, shifted so that neighbours meet at 1: at t = 2/2.75 the second gives
// 0.25 + 0.75 and the third 0.0625 + 0.9375.
float outBounce(float t) {
    constexpr float n = 7.5625F;
    constexpr float d = 2.75F;
    if (t < 1.0F / d) return n * t * t;
    if (t < 2.0F / d) {
        t -= 1.5F / d;
        return n * t * t + 0.75F;
    }
    if (t < 2.5F / d) {
        t -= 2.25F / d;
        return n * t * t + 0.9375F;
    }
    t -= 2.625F / d;
    return n * t * t + 0.984375F;
}

}  // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    // Returned early because the sine and cosine forms could miss 0 or 1 by a rounding error.
    if (t == 0.0F || t == 1.0F) return t;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0F - t);
        case Ease::InOutQuad:
            return t < 0.5F ? 2.0F * t * t : -1.0F + (4.0F - 2.0F * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0F;
            return u * u * u + 1.0F;
        }
        case Ease::InOutCubic:
            return t < 0.5F ? 4.0F * t * t * t : (t - 1.0F) * (2.0F * t - 2.0F) * (2.0F * t - 2.0F) + 1.0F;
        case Ease::InSine:
            return 1.0F - std::cos(t * pi * 0.5F);
        case Ease::OutSine:
            return std::sin(t * pi * 0.5F);
        case Ease::InOutSine:
            return -0.5F * (std::cos(pi * t) - 1.0F);
        case Ease::OutBack: {
            // The result passes 1 before settling, peaking at about 1.1 near t = 0.58.
            constexpr float s = 1.70158F;
            const float u = t - 1.0F;
            return u * u * ((s + 1.0F) * u + s) + 1.0F;
        }
        case Ease::OutBounce:
            return outBounce(t);
    }
    return t;
}

}  // namespace engine
