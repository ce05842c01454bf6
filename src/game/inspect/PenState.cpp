/*
 * Adds the recorded fields of a pen and its animals to the "pens" entries, which FarmState must
 * have listed before.
 */
#include "game/inspect/PenState.hpp"

#include "engine/core/GameObject.hpp"
#include "game/farm/AnimalRecord.hpp"
#include "game/farm/Animals.hpp"
#include "game/farm/Barns.hpp"
#include "game/farm/PenRecord.hpp"
#include "game/inspect/FarmState.hpp"

namespace game {
namespace {

using Json = FarmState::Json;

void writePen(engine::GameObject& pen, Json& entry) {
    const Barns* barns = pen.getComponent<Barns>();
    if (barns == nullptr) return;
    RecordTable::Dump(*barns, PenRecord::kFields, entry);
    Json& animals = entry["animals"];
    // Slot k goes to entry k, within both bounds. If no animals were listed, entry["animals"] is a
    // new null value of size 0 and nothing is written.
    for (size_t k = 0; k < barns->Slots() && k < animals.size(); ++k) {
        const Animals* a = barns->AnimalAt(k);
        if (a == nullptr) continue;
        animals[k]["stateEnum"] = std::string(Animals::StateName(a->state));
        RecordTable::Dump(*a, AnimalRecord::kFields, animals[k]);
    }
}

}  // namespace

void PenState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    FarmState::AddPoolFields(engine, inspection, "pens", writePen);
}

}  // namespace game
