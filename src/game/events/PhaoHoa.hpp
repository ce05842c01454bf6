#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// A firework of one of four kinds: each time it is shown it bursts (it swells and fades, throws its
// sparks, flashes its light over the farm and bangs), and at the end of the burst it hands itself back.
class PhaoHoa final : public engine::Component {
  public:
    using ReStore = std::function<void(int32_t, engine::GameObject&)>;

    ReStore _callbackfinish;
    // The kind, 1 to 4.
    int32_t type = 1;

    static constexpr double kSwellSeconds = 0.45;
    static constexpr double kFadeAfterSeconds = 0.35;
    static constexpr double kBurstSeconds = 1.6;
    static constexpr float kFlashIntensity = 1.5F;
    static constexpr float kStartScale = 0.2F;

    void SetType(int32_t kind) { type = kind; }
    // The end of the burst.
    void Remove();

    void onEnable() override;

  private:
    void Burst();
};

}  // namespace game
