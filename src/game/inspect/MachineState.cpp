/*
 * Adds machine details to the pool list that FarmState writes, and the state of the waiting queue
 * to the panel section. Machine fields follow the MachineRecord table, while the queue is read
 * from the Wait instance.
 */
#include "game/inspect/MachineState.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/inspect/Inspection.hpp"
#include "game/farm/MachineRecord.hpp"
#include "game/farm/Machines.hpp"
#include "game/inspect/FarmState.hpp"
#include "game/popups/Wait.hpp"

namespace game {
namespace {

using Json = FarmState::Json;

void writeMachine(engine::GameObject& machine, Json& entry) {
    const Machines* m = machine.getComponent<Machines>();
    if (m == nullptr) return;
    RecordTable::Dump(*m, MachineRecord::kFields, entry);
}

void writeQueue(Json& panel) {
    const Wait* queue = Wait::Instance();
    if (queue == nullptr) return;
    // Each slot adds one item to both arrays, so index i means the same slot in either. A missing
    // button reads false instead of being skipped.
    Json icons = Json::array();
    Json buttons = Json::array();
    for (size_t i = 0; i < Wait::kSlots; ++i) {
        icons.push_back(std::string(queue->IconName(queue->spriteWait[i].get())));
        const engine::GameObject* button = queue->buttonWait[i].get();
        buttons.push_back(button != nullptr && button->activeSelf());
    }
    const engine::GameObject* shown = queue->gMayMoc.get();
    // Only the key "wait" is set, since ProductionState writes other keys to a section of the same
    // name.
    panel["wait"] = {{"nContainer", queue->nContainer},
                     {"spriteWait", icons},
                     {"buttonWait", buttons},
                     {"gMayMoc", shown != nullptr ? shown->name() : ""}};
}

}  // namespace

void MachineState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    FarmState::AddPoolFields(engine, inspection, "machines", writeMachine);
    inspection.addSection("panel", writeQueue);
}

}  // namespace game
