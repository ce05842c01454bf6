/*
 * Fills the farm's part of the state document through callbacks that look up the live objects each
 * time they run, so a scene change needs no new registration. Install registers the progress
 * values, the stores, the UI state and one list per pool. AddPoolFields then lets a feature extend
 * the entries of such a list, matching pool children to entries by position. It therefore depends
 * on the list having been written first. The callbacks keep a reference to the engine, which must
 * outlive them.
 */
#include "game/inspect/FarmState.hpp"

#include <array>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/ProgressRecord.hpp"
#include "game/farm/UiControl.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "game/popups/DialogHandler.hpp"
#include "game/popups/PopupNotifiSystem.hpp"
#include "game/screens/GameScene.hpp"

namespace game {
namespace {

using Json = FarmState::Json;
using Kind = FarmObjects::PoolKind;

// The position is relative to the parent, so moving a whole pool or the farm above it leaves x and
// y as they were.
Json childEntry(const engine::GameObject& child) {
    const engine::Vec3 p = child.transform().localPosition();
    return {{"name", child.name()}, {"active", child.activeSelf()}, {"x", p.x}, {"y", p.y}};
}

void addProgress(engine::Inspection& inspection) {
    for (const auto& f : ProgressRecord::kFields) {
        // The member pointer is taken out of the table here, at installation, so a field that is
        // not an int32_t member fails now and not when the document is written. Without a
        // GameManager the value stays as it was passed in.
        inspection.addSection(std::string(f.dump),
                              [member = std::get<int32_t GameManager::*>(f.member)](Json& s) {
                                  if (const GameManager* g = GameManager::Instance()) s = g->*member;
                              });
    }
}

void addStores(engine::Inspection& inspection) {
    inspection.addSection("barn", [](Json& s) {
        BreedManager* b = BreedManager::Instance();
        if (b == nullptr) return;
        // The table pairs a key with a member pointer, so a counter added to the table shows up
        // here with no further change. The totals below are not taken from it and are written by
        // hand.
        for (const auto& c : BreedManager::Counters())
            s[std::string(c.field)] = b->*c.member;
        s["totalStorage"] = b->totalStorage;
        s["totalBreed"] = b->totalBreed;
        s["stateStorage"] = b->stateStorage;
    });
    inspection.addSection("silo", [](Json& s) {
        CropManager* c = CropManager::Instance();
        if (c == nullptr) return;
        for (const auto& counter : CropManager::Counters())
            s[std::string(counter.field)] = c->*counter.member;
        s["numberStoreFood"] = c->numberStoreFood;
        s["totalFood"] = c->totalFood;
        s["stateStoreFood"] = c->stateStoreFood;
    });
}

// Every scene has it, so a popup of the lobby shows as one of the farm does.
void addUi(engine::Engine& e, engine::Inspection& inspection) {
    inspection.addSection("ui", [&e](Json& s) {
        // Unlike the stores, this section does not return early: a missing object gives false, an
        // empty list or an empty text, so scripts find the same keys in any scene.
        const UiControl* ui = UiControl::Instance();
        s["isLockUI"] = ui != nullptr && ui->isLockUI;
        s["isCheckUI"] = ui != nullptr && ui->isCheckUI;
        Json open = Json::array();
        if (engine::Scene* scene = e.scenes().active()) {
            for (DialogHandler* popup : scene->findObjectsOfType<DialogHandler>())
                open.push_back(popup->objectName());
        }
        s["openPopups"] = open;
        const GameScene* game = GameScene::Instance();
        const engine::Text* notice = game != nullptr ? game->txtNotifiSystem.get() : nullptr;
        // A hidden notice may still hold its last text, so the text counts only while its object
        // is active in the hierarchy.
        s["notice"] = notice != nullptr && notice->gameObject().activeInHierarchy() ? notice->text : "";
        // The cast gives null when the reference is empty or holds another type, and systemNotice
        // is then empty. Below, visibility is asked of the popup itself, not of its text object.
        const auto* system =
            game != nullptr ? dynamic_cast<const PopupNotifiSystem*>(game->popupNotifiSystem.get()) : nullptr;
        const engine::Text* systemText = system != nullptr ? system->txtNotify.get() : nullptr;
        s["systemNotice"] =
            system != nullptr && system->gameObject().activeInHierarchy() && systemText != nullptr
                ? systemText->text
                : "";
    });
}

}  // namespace

void FarmState::AddPoolFields(engine::Engine& engine, engine::Inspection& inspection, const char* section,
                              FieldWriter writer) {
    // The section name is resolved once, at registration. A name that is not in the table adds
    // nothing and reports nothing, so a misspelt section shows only as absent fields.
    const PoolTable::Row* row = PoolTable::OfSection(section);
    if (row == nullptr) return;
    const Kind kind = row->id;
    inspection.addSection(section, [&engine, kind, writer = std::move(writer)](Json& s) {
        engine::GameObject* pool = FarmObjects::Pool(engine, kind);
        // The section becomes an array only when the pool's list was written. Without this check,
        // s[i] would be used on a value that has no entries.
        if (pool == nullptr || !s.is_array()) return;
        // Child i belongs to entry i, and the shorter side ends the loop: with 5 children and 3
        // entries, the writer runs for 0, 1 and 2.
        for (size_t i = 0; i < pool->childCount() && i < s.size(); ++i)
            writer(*pool->child(i), s[i]);
    });
}

void FarmState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    addProgress(inspection);
    addStores(inspection);
    addUi(engine, inspection);
    for (const PoolTable::Row& row : PoolTable::All()) {
        inspection.addSection(std::string(row.section), [&engine, kind = row.id](Json& s) {
            engine::GameObject* pool = FarmObjects::Pool(engine, kind);
            if (pool == nullptr) return;
            // Reached only when the pool exists. Otherwise the section is not made an array, and
            // the callbacks of AddPoolFields leave it alone.
            s = Json::array();
            for (engine::GameObject* child : pool->children())
                s.push_back(childEntry(*child));
        });
    }
    // This comes after the pool lists because it extends the entries of "pens". PenState in turn
    // fills the animals array made here, by the same index.
    AddPoolFields(engine, inspection, "pens", [](engine::GameObject& pen, Json& entry) {
        Json animals = Json::array();
        const size_t count = pen.childCount();
        // The last child of a pen is left out: 4 children give animals 0, 1 and 2. Writing k + 1 <
        // count instead of k < count - 1 keeps an empty pen from wrapping around the unsigned
        // count.
        for (size_t k = 0; k + 1 < count; ++k) {
            engine::GameObject* a = pen.child(k);
            animals.push_back({{"name", a->name()}, {"active", a->activeSelf()}});
        }
        entry["animals"] = animals;
    });
}

}  // namespace game
