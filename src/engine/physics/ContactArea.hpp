#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

// A 2D contact area (a box or a circle) on an object: the place where the object can be touched,
// hit by a point query, or entered by a moving body.
class ContactArea final : public Component {
  public:
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    Vec2 offset{};
    Vec2 size{1.0F, 1.0F};
    float radius = 0.5F;

    // The bounding box in world units, kept until the area or its object moves or changes shape.
    [[nodiscard]] Rect worldBounds() const;
    [[nodiscard]] bool containsWorldPoint(Vec2 world) const;
    [[nodiscard]] bool overlaps(const ContactArea& other) const;
    // Live and not about to be destroyed: it takes part in contacts and queries.
    [[nodiscard]] bool participates() const;

    void awake() override;
    void onDestroy() override;

  private:
    struct WorldCircle {
        Vec2 centre;
        float radius;
    };
    [[nodiscard]] WorldCircle worldCircle() const;
    [[nodiscard]] Rect computeBounds() const;

    // What the kept bounds were computed from.
    struct Kept {
        bool valid = false;
        uint64_t version = 0;
        Shape shape = Shape::Box;
        Vec2 offset{};
        Vec2 size{};
        float radius = 0.0F;
        Rect bounds{};
    };
    mutable Kept kept_;
};

}  // namespace engine
