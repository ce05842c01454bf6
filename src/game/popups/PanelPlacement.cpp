#include "game/popups/PanelPlacement.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

enum class Side { Above, Below, Right, Left };
constexpr std::array<Side, 4> kSides{Side::Above, Side::Below, Side::Right, Side::Left};

// A place is taken only by what lies inside it, not by what touches its edge.
bool covers(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool within(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01F;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

bool isFree(const PanelPlacement::Room& room, const Rect& place) {
    return within(place, room.screen) &&
           std::none_of(room.keepClear.begin(), room.keepClear.end(),
                        [&place](const Rect& control) { return covers(place, control); });
}

bool alongX(Side side) {
    return side == Side::Above || side == Side::Below;
}

// The panel on that side of the object, centred on it along the side.
Rect beside(Side side, const Rect& o, Vec2 size) {
    constexpr float gap = PanelPlacement::kGap;
    const Vec2 c = o.center();
    switch (side) {
        case Side::Above:
            return {c.x - size.x * 0.5F, o.y - gap - size.y, size.x, size.y};
        case Side::Below:
            return {c.x - size.x * 0.5F, o.yMax() + gap, size.x, size.y};
        case Side::Right:
            return {o.xMax() + gap, c.y - size.y * 0.5F, size.x, size.y};
        case Side::Left:
            return {o.x - gap - size.x, c.y - size.y * 0.5F, size.x, size.y};
    }
    return {};
}

// Along its side the panel still reaches over the object, or it would stand by nothing.
bool alongside(Side side, const Rect& place, const Rect& o) {
    return alongX(side) ? place.x < o.xMax() && o.x < place.xMax() : place.y < o.yMax() && o.y < place.yMax();
}

// The free place nearest to `at` along its side of the object (sliding along x above and below it,
// along y beside it): where `at` stands, or against the screen's edge or a control.
std::optional<Rect> slid(const PanelPlacement::Room& room, Side side, const Rect& at, const Rect& object) {
    const bool x = alongX(side);
    const float from = x ? at.x : at.y;
    const float length = x ? at.width : at.height;
    std::vector<float> stops{from, x ? room.screen.x : room.screen.y,
                             (x ? room.screen.xMax() : room.screen.yMax()) - length};
    for (const Rect& c : room.keepClear) {
        stops.push_back((x ? c.x : c.y) - length);
        stops.push_back(x ? c.xMax() : c.yMax());
    }
    std::sort(stops.begin(), stops.end(),
              [from](float a, float b) { return std::abs(a - from) < std::abs(b - from); });
    for (const float stop : stops) {
        Rect place = at;
        (x ? place.x : place.y) = stop;
        if (alongside(side, place, object) && isFree(room, place)) return place;
    }
    return std::nullopt;
}

Rect moved(const Rect& r, Vec2 by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}

// How much of the object must be in sight once the view has moved: all of it, clear of the controls,
// or at least its middle.
enum class Sight { Whole, Middle };

// A side with room for the panel once the view has moved by `shift`, the object in sight.
std::optional<PanelPlacement::Placed> withShift(const PanelPlacement::Room& room, const Rect& object,
                                                Vec2 size, Vec2 shift, Sight sight) {
    const Rect o = moved(object, shift);
    const bool inSight = sight == Sight::Whole ? isFree(room, o) : room.screen.contains(o.center());
    if (!inSight) return std::nullopt;
    for (const Side side : kSides) {
        if (std::optional<Rect> place = slid(room, side, beside(side, o, size), o))
            return PanelPlacement::Placed{*place, shift, true};
    }
    return std::nullopt;
}

// No move if none is needed, else the least one the view may make; at each length, up or down before
// sideways.
std::optional<PanelPlacement::Placed> leastMove(const PanelPlacement::Room& room, const Rect& object,
                                                Vec2 size, Sight sight) {
    if (auto here = withShift(room, object, size, {0, 0}, sight)) return here;
    const Rect& shifts = room.shifts;
    const float reach =
        std::max({std::abs(shifts.x), std::abs(shifts.xMax()), std::abs(shifts.y), std::abs(shifts.yMax())});
    constexpr float step = PanelPlacement::kStep;
    for (float d = step; d <= reach + step * 0.5F; d += step) {
        for (const Vec2 shift : {Vec2{0, d}, Vec2{0, -d}, Vec2{d, 0}, Vec2{-d, 0}}) {
            const Vec2 allowed{std::clamp(shift.x, shifts.x, shifts.xMax()),
                               std::clamp(shift.y, shifts.y, shifts.yMax())};
            if (allowed != shift) continue;
            if (auto there = withShift(room, object, size, shift, sight)) return there;
        }
    }
    return std::nullopt;
}

// The free place nearest to above the object, wherever it is; the screen's corner nearest to it when
// the controls leave none.
Rect nearestFree(const PanelPlacement::Room& room, const Rect& object, Vec2 size) {
    const Rect wanted = beside(Side::Above, object, size);
    const Rect& s = room.screen;
    Rect best{std::clamp(wanted.x, s.x, std::max(s.x, s.xMax() - size.x)),
              std::clamp(wanted.y, s.y, std::max(s.y, s.yMax() - size.y)), size.x, size.y};
    float bestDistance = -1.0F;
    for (float y = s.y; y + size.y <= s.yMax(); y += PanelPlacement::kStep) {
        for (float x = s.x; x + size.x <= s.xMax(); x += PanelPlacement::kStep) {
            const Rect place{x, y, size.x, size.y};
            const float d = std::hypot(x - wanted.x, y - wanted.y);
            if ((bestDistance < 0.0F || d < bestDistance) && isFree(room, place)) {
                best = place;
                bestDistance = d;
            }
        }
    }
    return best;
}

}  // namespace

PanelPlacement::Placed PanelPlacement::Place(const Room& room, const Rect& object, Vec2 size) {
    // The object wholly in sight where the view can bring it there, else with its middle on the screen.
    for (const Sight sight : {Sight::Whole, Sight::Middle}) {
        if (std::optional<Placed> placed = leastMove(room, object, size, sight)) return *placed;
    }
    return {nearestFree(room, object, size), {0, 0}, false};
}

}  // namespace game
