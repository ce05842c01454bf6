#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

class Body;
class ContactArea;
class Engine;

// Trigger contacts and point queries over the contact areas of the loaded scenes.
//
// Each frame only the areas of moving bodies are tested against the other areas, so the cost grows
// with bodies × areas, not with every pair; a frame without a moving body tests nothing, and an
// area's bounds are computed again only once it has moved. A contact begins (enter) on the first
// frame two areas overlap, goes on (stay) while they do, and ends (leave) when they part or when one
// of them stops taking part (deactivated, disabled or destroyed); leave is told to the side that still
// takes part.
class Physics2D {
  public:
    explicit Physics2D(Engine& engine) : engine_(engine) {}

    void add(ContactArea& area);
    void remove(ContactArea& area);
    void addBody(Body& body);
    void removeBody(Body& body);

    void step();

    // Any contact area at the world point: the one drawn on top (sorting layer and order of the
    // object's renderer, then nearer z, then the newer object).
    [[nodiscard]] ContactArea* overlapPoint(Vec2 world) const;
    [[nodiscard]] std::vector<ContactArea*> overlapPointAll(Vec2 world) const;
    // The areas of other objects that overlap this one now, whether or not anything moves: what a
    // thing about to be put down would stand on.
    [[nodiscard]] std::vector<ContactArea*> overlapAreaAll(const ContactArea& area) const;

    [[nodiscard]] size_t areaCount() const { return areas_.size(); }
    [[nodiscard]] size_t contactCount() const { return contacts_.size(); }

  private:
    // Areas forget their contacts when they are destroyed (remove), so plain pointers stay valid.
    struct Contact {
        uint64_t first;
        uint64_t second;
        ContactArea* a;
        ContactArea* b;
        bool operator<(const Contact& o) const {
            return first != o.first ? first < o.first : second < o.second;
        }
        bool sameAs(const Contact& o) const { return first == o.first && second == o.second; }
    };
    struct Placed {
        ContactArea* area;
        Rect bounds;
    };

    void collect(std::vector<Contact>& found);
    void tellEnter(const Contact& c);
    void tellStay(const Contact& c);
    void tellExit(const Contact& c);
    [[nodiscard]] bool drawnAbove(const ContactArea& a, const ContactArea& b) const;

    Engine& engine_;
    std::vector<ContactArea*> areas_;
    std::vector<Body*> bodies_;
    std::vector<Contact> contacts_;
    std::vector<Contact> previous_;
    std::vector<Placed> placed_;
    std::vector<ContactArea*> movers_;
};

}  // namespace engine
