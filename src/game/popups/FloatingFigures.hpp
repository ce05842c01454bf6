#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "game/common/Singleton.hpp"
#include "game/records/PlayerSettings.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The "+N" figures that rise and fade where the player gains gold, experience or goods: under the
// finger that cut the crop, collected the egg or the payment, picked the fruit. A gain that no touch
// brought about (a restore, a timer) shows none. --no-hints turns them off with the hints.
class FloatingFigures final : public Singleton<FloatingFigures> {
  public:
    static constexpr std::string_view kFeature = PlayerSettings::kHints;
    static constexpr double kRiseSeconds = 1.2;
    static constexpr float kRise = 70.0F;
    // A gain this soon after the pointer was let go is still the touch's.
    static constexpr double kTouchSeconds = 0.25;

    // Gains of one kind this close together (a sweep of the sickle over a row) add up on one figure.
    static constexpr double kGatherSeconds = 0.6;

    struct Figure {
        std::string text;
        std::string icon;
        engine::Ref<engine::GameObject> object;
        int32_t amount = 0;
        double bornAt = 0.0;
    };

    // The overlay the figures rise on.
    engine::Ref<engine::GameObject> layer;
    // The figures in the air.
    std::vector<Figure> figures;

    void update() override;
    // A figure for each gain, stacked upwards from the screen point.
    void Spawn(engine::Vec2 screen, const std::vector<std::pair<std::string, int32_t>>& gains);

  private:
    // Gold, experience, then every counter of the silo and the barn: their icons, and the counts now;
    // after them the level and the experience it needs, which a gain of experience may have passed.
    [[nodiscard]] static const std::vector<std::string>& Icons();
    static void Tally(std::vector<int32_t>& into);
    // What was gained of the tallied counter `i` since the frame before.
    [[nodiscard]] int32_t Gained(size_t i) const;
    void Rise(engine::GameObject& figure, engine::Vec2 at);
    // Adds the gain to a young figure of the same kind; false when there is none.
    bool Gather(const std::string& icon, int32_t amount);

    // The counts of the frame before and of this one, kept to spare an allocation a frame.
    std::vector<int32_t> last_;
    std::vector<int32_t> now_;
    double sinceTouch_ = 1e9;
};

}  // namespace game
