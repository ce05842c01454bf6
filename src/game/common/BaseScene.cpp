/*
 * Commits through the registered scene's virtual save when there is one, else saves the store
 * directly; with no engine it answers false.
 */
#include "game/common/BaseScene.hpp"

#include "engine/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"

namespace game {

bool BaseScene::CommitWithFarm() {
    if (BaseScene* scene = Instance()) return scene->SaveFarmWithMarks();
    engine::Engine* e = engine::Engine::current();
    return e != nullptr && e->store().save();
}

bool BaseScene::SaveFarmWithMarks() {
    return engine().store().save();
}

}  // namespace game
