#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vec2.hpp"

namespace game {

// Where the farm's things stand and what its pools hold. The pools' sizes and child orders are part
// of the save format (docs/save-format.md): a pool only ever grows at its end.
class FarmLayout {
public:
    struct Child {
        std::string_view name;
        engine::Vec2 position;
        bool shown;
    };
    struct Pool {
        std::string_view container;
        std::vector<Child> children;
    };

    static const Pool& Plots();
    static const Pool& Pens();
    static const Pool& Machines();
    static const Pool& Trees();
    static const Pool& Decorations();
    static const Pool& Obstacles();

    // Places of the animals inside a pen (five slots), relative to the pen.
    static const std::vector<engine::Vec2>& AnimalSlots();
    static constexpr int kAnimalsPerPen = 5;

    // Fixed buildings.
    static constexpr engine::Vec2 kBarn{-4.6F, 3.4F};
    static constexpr engine::Vec2 kSilo{-1.3F, 4.7F};
    static constexpr engine::Vec2 kOrderBoard{-2.9F, 1.0F};
    static constexpr engine::Vec2 kShop{5.6F, 4.3F};
    static constexpr engine::Vec2 kMainHouse{-8.8F, 4.6F};
    static constexpr engine::Vec2 kStation{-0.51F, 0.0F};

    // The road the truck takes, as straight pieces.
    struct Segment {
        engine::Vec2 from;
        engine::Vec2 to;
    };
    static const std::vector<Segment>& Roads();

    static constexpr float kCameraHalfHeight = 8.0F;
    // Where the farm stands in the view when the farm screen opens: the buildings and the first plots
    // in sight.
    static constexpr engine::Vec2 kFarmStart{-1.2F, -0.6F};

    // Things lower on the map are drawn in front.
    [[nodiscard]] static int OrderFor(float y, int lift = 0);
};

}  // namespace game
