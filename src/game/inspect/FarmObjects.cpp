#include "game/inspect/FarmObjects.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"

namespace game {

engine::GameObject* FarmObjects::Find(engine::Engine& engine, const char* path) {
    engine::Scene* scene = engine.scenes().active();
    return scene != nullptr ? scene->findPath(path) : nullptr;
}

const char* FarmObjects::ContainerPath(PoolKind kind) {
    switch (kind) {
        case PoolKind::Plots: return "Farm/Dat";
        case PoolKind::Pens: return "Farm/Chuong";
        case PoolKind::Machines: return "Farm/MayMoc";
        case PoolKind::Trees: return "Farm/FruitTree";
        case PoolKind::Decorations: return "Farm/TrangTri";
        case PoolKind::Obstacles: return "Farm/ObjectHome";
    }
    return "";
}

engine::GameObject* FarmObjects::Pool(engine::Engine& engine, PoolKind kind) { return Find(engine, ContainerPath(kind)); }

}  // namespace game
