#pragma once

namespace engine {

// Easing curves of the tweens. OutQuad is the default, as in the classic tweening libraries.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    OutBounce,
};

// Maps progress 0..1 to eased progress; 0 and 1 map exactly to themselves.
[[nodiscard]] float applyEase(Ease ease, float t);

}  // namespace engine
