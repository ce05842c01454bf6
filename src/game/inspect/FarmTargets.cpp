#include "game/inspect/FarmTargets.hpp"

#include <charconv>
#include <string>

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Screen.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "game/persistence/PoolTable.hpp"

namespace game {
namespace {

using Place = engine::Inspection::Place;

bool parseIndex(std::string_view text, size_t& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

// The child named by an index or by a name (the first child of that name).
engine::GameObject* childOf(engine::GameObject* container, std::string_view which) {
    if (container == nullptr) return nullptr;
    size_t index = 0;
    if (parseIndex(which, index)) return container->child(index);
    for (engine::GameObject* c : container->children()) {
        if (c->name() == which) return c;
    }
    return nullptr;
}

// Where the pointer goes to touch the object: the middle of its contact area.
Place placeOf(engine::Engine& e, engine::GameObject* object, std::string_view whole) {
    if (object == nullptr) return Place::missing(whole);
    if (!object->activeInHierarchy()) return Place::hidden(whole);
    const engine::Camera* camera = e.mainCamera();
    if (camera == nullptr) return Place::missing(whole);
    const auto* area = object->getComponent<engine::ContactArea>();
    const engine::Vec2 world =
        area != nullptr ? area->worldBounds().center() : object->transform().position().xy();
    const engine::Vec2 p = camera->worldToScreen(world, e.screen());
    return Place::onScreen(p, e.screen().size(), whole);
}

void addPool(engine::Engine& e, engine::Inspection& inspection, const PoolTable::Row& row) {
    inspection.addTarget(std::string(row.target),
                         [&e, pool = row.id](std::string_view arg, std::string_view whole) {
                             return placeOf(e, childOf(FarmObjects::Pool(e, pool), arg), whole);
                         });
}

void addObject(engine::Engine& e, engine::Inspection& inspection, const char* kind, const char* path) {
    inspection.addTarget(kind, [&e, path](std::string_view, std::string_view whole) {
        return placeOf(e, FarmObjects::Find(e, path), whole);
    });
}

// A point of the farm: through the farm's own place (the view may have been dragged) to the screen.
Place farmPoint(engine::Engine& e, std::string_view arg, std::string_view whole) {
    const size_t comma = arg.find(',');
    float x = 0;
    float y = 0;
    const auto number = [](std::string_view s, float& out) {
        const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
    };
    if (comma == std::string_view::npos || !number(arg.substr(0, comma), x) ||
        !number(arg.substr(comma + 1), y)) {
        return {std::nullopt, "target " + std::string(whole) + " is not @X,Y"};
    }
    const engine::Camera* camera = e.mainCamera();
    if (camera == nullptr) return Place::missing(whole);
    const engine::GameObject* farm = FarmObjects::Find(e, "Farm");
    const engine::Vec2 world =
        farm != nullptr ? farm->transform().transformPoint({x, y}) : engine::Vec2{x, y};
    return Place::at(camera->worldToScreen(world, e.screen()));
}

}  // namespace

void FarmTargets::Install(engine::Engine& engine, engine::Inspection& inspection) {
    inspection.addTarget("@", [&engine](std::string_view arg, std::string_view whole) {
        return farmPoint(engine, arg, whole);
    });
    for (const PoolTable::Row& row : PoolTable::All())
        addPool(engine, inspection, row);
    inspection.addTarget("animal", [&engine](std::string_view arg, std::string_view whole) {
        const size_t colon = arg.find(':');
        if (colon == std::string_view::npos) return Place::missing(whole);
        engine::GameObject* pen =
            childOf(FarmObjects::Pool(engine, FarmObjects::PoolKind::Pens), arg.substr(0, colon));
        return placeOf(engine, childOf(pen, arg.substr(colon + 1)), whole);
    });
    addObject(engine, inspection, "truck", FarmObjects::kTruck);
    addObject(engine, inspection, "barn", FarmObjects::kBarn);
    addObject(engine, inspection, "silo", FarmObjects::kSilo);
    addObject(engine, inspection, "orderboard", FarmObjects::kOrderBoard);
    addObject(engine, inspection, "shopbuilding", FarmObjects::kShop);
}

}  // namespace game
