#include "game/inspect/AssistState.hpp"

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "game/persistence/AutoSave.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

void writeAutoSave(Json& s) {
    const AutoSave* autosave = AutoSave::Instance();
    if (autosave == nullptr) return;
    s = {{"on", autosave->engine().featureOn(AutoSave::kFeature)},
         {"played", autosave->played},
         {"saves", autosave->saves}};
}

}  // namespace

void AssistState::Install(engine::Inspection& inspection) {
    inspection.addSection("autosave", writeAutoSave);
}

}  // namespace game
