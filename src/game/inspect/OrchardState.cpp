/*
 * Adds fruit tree and obstacle fields to the state by handing FarmState one writer for each of the
 * two pools. A writer leaves its entry untouched when the object lacks the expected component.
 */
#include "game/inspect/OrchardState.hpp"

#include "engine/core/GameObject.hpp"
#include "game/farm/FruitTrees.hpp"
#include "game/farm/ObjectHome.hpp"
#include "game/inspect/FarmState.hpp"

namespace game {
namespace {

using Json = FarmState::Json;

void writeTree(engine::GameObject& tree, Json& entry) {
    const FruitTrees* t = tree.getComponent<FruitTrees>();
    if (t == nullptr) return;
    entry["state"] = t->state;
    entry["stage"] = t->Stage();
    // A tree whose isStart is false reports an empty text, so a reader doesn't mistake a stale
    // time for a running one.
    entry["timeStart"] = t->isStart ? t->timeStart.toText() : "";
}

void writeObstacle(engine::GameObject& obstacle, Json& entry) {
    const ObjectHome* home = obstacle.getComponent<ObjectHome>();
    if (home == nullptr) return;
    const engine::GameObject* piece = home->leftover.get();
    // The piece shows only once its obstacle is cleared, until its time is up.
    entry["leftover"] = piece != nullptr && piece->activeInHierarchy();
}

}  // namespace

void OrchardState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    FarmState::AddPoolFields(engine, inspection, "trees", writeTree);
    FarmState::AddPoolFields(engine, inspection, "obstacles", writeObstacle);
}

}  // namespace game
