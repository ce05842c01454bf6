/*
 * Turns the target texts of play scripts into places on the farm. Both entry points share
 * objectOf, which finds the object, and touchPoint, which picks the spot on it. The targets
 * registered by Install go on through the main camera to a screen position, or to a missing or
 * hidden result. WorldPoint stops at world coordinates and needs no camera, so LookCommand can use
 * it for objects that are still off the screen.
 */
#include "game/inspect/FarmTargets.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Screen.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/inspect/FarmObjects.hpp"

namespace game {
namespace {

using Place = engine::Inspection::Place;

// The whole text must be a number that fits: "12" gives 12, while "12a", "-1", an empty text and
// an overflowing number are refused and are then tried as names by childOf.
bool parseIndex(std::string_view text, size_t& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

// The child named by an index or by a name (the first child of that name).
engine::GameObject* childOf(engine::GameObject* container, std::string_view which) {
    // Accepting null lets objectOf pass on the result of a failed pool or pen lookup without a
    // check of its own.
    if (container == nullptr) return nullptr;
    size_t index = 0;
    // The index is tried first, so a child whose name is a plain number such as "2" cannot be
    // picked by that name.
    if (parseIndex(which, index)) return container->child(index);
    for (engine::GameObject* c : container->children()) {
        if (c->name() == which) return c;
    }
    return nullptr;
}

// Where the pointer goes to touch the object: the middle of its contact area.
engine::Vec2 touchPoint(const engine::GameObject& object) {
    // Without a contact area the object's own position has to do, which need not be its visual
    // middle.
    const auto* area = object.getComponent<engine::ContactArea>();
    return area != nullptr ? area->worldBounds().center() : object.transform().position().xy();
}

// Null is tested before activity, so a script can tell an object that does not exist from one that
// is merely inactive. A missing camera also counts as missing, since no screen position can be
// worked out.
Place placeOf(engine::Engine& e, engine::GameObject* object, std::string_view whole) {
    if (object == nullptr) return Place::missing(whole);
    if (!object->activeInHierarchy()) return Place::hidden(whole);
    const engine::Camera* camera = e.mainCamera();
    if (camera == nullptr) return Place::missing(whole);
    const engine::Vec2 p = camera->worldToScreen(touchPoint(*object), e.screen());
    return Place::onScreen(p, e.screen().size(), whole);
}

// The farm's fixed objects that scripts name.
constexpr std::array<std::pair<std::string_view, const char*>, 5> kFixed{{
    {"truck", FarmObjects::kTruck},
    {"barn", FarmObjects::kBarn},
    {"silo", FarmObjects::kSilo},
    {"orderboard", FarmObjects::kOrderBoard},
    {"shopbuilding", FarmObjects::kShop},
}};

// The farm object a target of that kind names: a pool's child, a pen's animal or a fixed object.
engine::GameObject* objectOf(engine::Engine& e, std::string_view kind, std::string_view arg) {
    // Pool words are looked up first and would win over "animal" or a fixed name spelt the same.
    if (const PoolTable::Row* row = PoolTable::OfTarget(kind))
        return childOf(FarmObjects::Pool(e, row->id), arg);
    if (kind == "animal") {
        // The argument is PEN:ANIMAL, and either half may be an index or a name. For "2:0" the pen
        // is child 2 of the pool and the animal is that pen's child 0. The split is at the first
        // colon, so a pen name cannot contain one.
        const size_t colon = arg.find(':');
        if (colon == std::string_view::npos) return nullptr;
        engine::GameObject* pen =
            childOf(FarmObjects::Pool(e, FarmObjects::PoolKind::Pens), arg.substr(0, colon));
        return childOf(pen, arg.substr(colon + 1));
    }
    // A fixed object needs no argument, and one that is given is ignored.
    for (const auto& [name, path] : kFixed) {
        if (kind == name) return FarmObjects::Find(e, path);
    }
    return nullptr;
}

// Both halves must be used up entirely: "120.5,-40" gives x 120.5 and y -40, while "1,2,3" and "1,
// 2" fail. When it returns false, out may already hold a new x. Texts such as "inf" do parse,
// which is why WorldPoint tests for finite values.
bool parsePoint(std::string_view arg, engine::Vec2& out) {
    const size_t comma = arg.find(',');
    const auto number = [](std::string_view s, float& value) {
        const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
        return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
    };
    return comma != std::string_view::npos && number(arg.substr(0, comma), out.x) &&
           number(arg.substr(comma + 1), out.y);
}

// A point of the farm in the world: through the farm's own place (the view may have been dragged).
engine::Vec2 farmToWorld(engine::Engine& e, engine::Vec2 point) {
    const engine::GameObject* farm = FarmObjects::Find(e, "Farm");
    return farm != nullptr ? farm->transform().transformPoint(point) : point;
}

void addKind(engine::Engine& e, engine::Inspection& inspection, std::string_view kind) {
    // The callback keeps a view of kind, not a copy, so the characters must live as long as the
    // registration. The literal "animal" and the names in kFixed do.
    inspection.addTarget(std::string(kind), [&e, kind](std::string_view arg, std::string_view whole) {
        return placeOf(e, objectOf(e, kind, arg), whole);
    });
}

Place farmPoint(engine::Engine& e, std::string_view arg, std::string_view whole) {
    engine::Vec2 point;
    // A malformed point gets its own message, so that it is not mistaken for an object that is
    // missing.
    if (!parsePoint(arg, point)) return {std::nullopt, "target " + std::string(whole) + " is not @X,Y"};
    const engine::Camera* camera = e.mainCamera();
    if (camera == nullptr) return Place::missing(whole);
    return Place::onScreen(camera->worldToScreen(farmToWorld(e, point), e.screen()), e.screen().size(),
                           whole);
}

}  // namespace

void FarmTargets::Install(engine::Engine& engine, engine::Inspection& inspection) {
    inspection.addTarget("@", [&engine](std::string_view arg, std::string_view whole) {
        return farmPoint(engine, arg, whole);
    });
    for (const PoolTable::Row& row : PoolTable::All())
        addKind(engine, inspection, row.target);
    addKind(engine, inspection, "animal");
    for (const auto& fixed : kFixed)
        addKind(engine, inspection, fixed.first);
}

std::optional<engine::Vec2> FarmTargets::WorldPoint(engine::Engine& engine, std::string_view target) {
    if (target.starts_with('@')) {
        engine::Vec2 point;
        // A point that is not finite is nowhere a view could go.
        if (!parsePoint(target.substr(1), point) || !std::isfinite(point.x) || !std::isfinite(point.y))
            return std::nullopt;
        return farmToWorld(engine, point);
    }
    const size_t colon = target.find(':');
    // Without a colon, substr takes the whole text: "barn" gives kind "barn" and an empty
    // argument, while "animal:2:0" gives "animal" and "2:0".
    const std::string_view kind = target.substr(0, colon);
    const std::string_view arg =
        colon == std::string_view::npos ? std::string_view() : target.substr(colon + 1);
    const engine::GameObject* object = objectOf(engine, kind, arg);
    if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
    return touchPoint(*object);
}

}  // namespace game
