/*
 * Looks objects up by path in the active scene on each call and keeps no pointer, so a scene
 * change cannot leave a stale one. No active scene gives nullptr.
 */
#include "game/inspect/FarmObjects.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"

namespace game {

engine::GameObject* FarmObjects::Find(engine::Engine& engine, const char* path) {
    engine::Scene* scene = engine.scenes().active();
    return scene != nullptr ? scene->findPath(path) : nullptr;
}

engine::GameObject* FarmObjects::Pool(engine::Engine& engine, PoolKind kind) {
    return Find(engine, PoolTable::Path(PoolTable::Of(kind)).c_str());
}

}  // namespace game
