/*
 * Builds the "boards" section by running one shared routine over both storage boards and then
 * adding the values each has of its own. The boards are reached through GameScene's fields and
 * cast to their class, so with no scene, or another dialog in the field, that board gives no data.
 */
#include "game/inspect/BoardsState.hpp"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/popups/PopupBoardFoodItemStorage.hpp"
#include "game/popups/PopupBoardFoodPlantStorage.hpp"
#include "game/screens/GameScene.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

std::string textOf(const engine::Ref<engine::Text>& text) {
    return text ? text->text : std::string();
}

bool shows(const engine::GameObject* o) {
    // Asks the whole chain of parents, so an active panel inside a closed board does not count as
    // showing.
    return o != nullptr && o->activeInHierarchy();
}

// What both boards have: whether they show and which panel, their tiles, and their upgrade panel's words.
template <class Board>
Json common(const Board& b, const std::vector<engine::Ref<engine::GameObject>>& tiles) {
    Json s;
    s["open"] = shows(&b.gameObject());
    // The upgrade panel is asked first and wins if both are active; with neither showing, the name
    // is empty.
    s["panel"] = shows(b.panelUpgrade.get()) ? "panelUpgrade" : shows(b.panelFood.get()) ? "panelFood" : "";
    s["btnCheck"] = b.btnCheck && shows(&b.btnCheck->gameObject());
    s["labelBefor"] = textOf(b.labelBefor);
    s["labelAfter"] = textOf(b.labelAfter);
    Json counts = Json::object();
    for (const engine::Ref<engine::GameObject>& tile : tiles) {
        const engine::GameObject* t = tile.get();
        // The count is the Text on the tile's first child, so the order of a tile's children
        // matters. A tile without one is left out.
        const engine::GameObject* count = t != nullptr ? t->child(0) : nullptr;
        const auto* text = count != nullptr ? count->getComponent<engine::Text>() : nullptr;
        // Keyed by the tile's object name, so of two tiles with one name only the later count
        // would remain.
        if (text != nullptr) counts[t->name()] = text->text;
    }
    s["tiles"] = counts;
    return s;
}

// The farm screen's board of that class, or nullptr.
template <class Board>
const Board* board(const engine::Ref<DialogHandler> GameScene::*field) {
    const GameScene* scene = GameScene::Instance();
    // The cast also gives nullptr for an empty field, so callers need just one check.
    return scene != nullptr ? dynamic_cast<const Board*>((scene->*field).get()) : nullptr;
}

void writeBarn(Json& s) {
    const auto* b = board<PopupBoardFoodItemStorage>(&GameScene::popupBoardFoodItemStorage);
    if (b == nullptr) return;
    // This replaces the whole value, so the barn's own fields have to be added after it.
    s = common(*b, b->items);
    s["labelStorage"] = textOf(b->labelStorage);
    s["vandai"] = b->vandai;
    s["bangkeo"] = b->bangkeo;
    s["dinhoc"] = b->dinhoc;
}

void writeSilo(Json& s) {
    const auto* b = board<PopupBoardFoodPlantStorage>(&GameScene::popupBoardFoodPlantStorage);
    if (b == nullptr) return;
    s = common(*b, b->crops);
    s["totalandnumber"] = textOf(b->totalandnumber);
    s["numberBulong"] = b->numberBulong;
    s["numberNail"] = b->numberNail;
    s["numberSmallWooden"] = b->numberSmallWooden;
}

}  // namespace

void BoardsState::Install(engine::Inspection& inspection) {
    inspection.addSection("boards", [](Json& s) {
        Json barn;
        Json silo;
        writeBarn(barn);
        writeSilo(silo);
        // If just one board was found, the other is written as null; with neither, the section is
        // left untouched.
        if (barn.is_null() && silo.is_null()) return;
        s["barn"] = barn;
        s["silo"] = silo;
    });
}

}  // namespace game
