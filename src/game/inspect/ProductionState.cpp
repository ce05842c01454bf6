/*
 * Shows scripts the farm's production side: the action panel, the crops on the plots and the popup
 * for buying food. The section writers read the current instances when called and write nothing if
 * the instance is absent. The "panel" target searches the same object tree that the panel section
 * describes, so a script can read an entry's name there and then aim at it. Plot fields go through
 * FarmState::AddPoolFields and rely on its list of plots.
 */
#include "game/inspect/ProductionState.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/FoodPlant.hpp"
#include "game/farm/PlotRecord.hpp"
#include "game/inspect/FarmState.hpp"
#include "game/popups/MoveItemPlan.hpp"
#include "game/popups/PanelAnchor.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupBuyFoodTree.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;
using Place = engine::Inspection::Place;

// Visits a parent before its children and leaves out the root itself. The order matters to both
// callers: it sets the order of the candidates in placeOf and of the names in "entries".
void eachDescendant(engine::GameObject& root, const std::function<void(engine::GameObject&)>& fn) {
    for (engine::GameObject* child : root.children()) {
        fn(*child);
        eachDescendant(*child, fn);
    }
}

// The first shown control of the panel named `name`.
Place placeOf(engine::Engine& e, std::string_view name, std::string_view whole) {
    Plan* plan = Plan::Instance();
    if (plan == nullptr) return Place::missing(whole);
    std::vector<engine::GameObject*> matches;
    eachDescendant(plan->gameObject(), [&](engine::GameObject& o) {
        // Names may repeat in the tree, so every match is collected and placeOfControl makes the
        // choice. Objects without a RectTransform are no controls and are left out.
        if (o.name() == name && o.getComponent<engine::RectTransform>() != nullptr) matches.push_back(&o);
    });
    return engine::Inspection::placeOfControl(matches, e.screen().size(), whole);
}

// An unset reference gives an empty text, so the keys that use it stay in the document.
std::string textOf(const engine::Ref<engine::Text>& text) {
    return text ? text->text : std::string();
}

void writePanel(Json& s) {
    const Plan* plan = Plan::Instance();
    if (plan == nullptr) return;
    // The table holds pointers to the plan's references, so a part may be unset. The loop tests
    // the reference before asking whether its object is active.
    const std::array<std::pair<const char*, const engine::Ref<engine::GameObject>*>, 7> parts{
        {{"panelProgress", &plan->panelProgress},
         {"dat", &plan->dat},
         {"thucan", &plan->thucan},
         {"cut", &plan->cut},
         {"maymoc", &plan->maymoc},
         {"wait", &plan->wait},
         {"objectHome", &plan->objectHome}}};
    Json shown = Json::array();
    for (const auto& [name, part] : parts) {
        // Activity is judged through the hierarchy: a part that is switched on under a hidden
        // parent is not listed.
        if (*part && (*part)->activeInHierarchy()) shown.push_back(name);
    }
    s["shown"] = shown;
    s["nameObject"] = textOf(plan->nameObject);
    s["timeEnd"] = textOf(plan->timeEnd);
    // A missing bar reads 0, the same as a bar that stands at 0.
    s["progress"] = plan->progressBar ? plan->progressBar->value() : 0.0F;
    s["priceRuby"] = plan->priceRuby;
    s["finish"] = plan->finishNow && plan->finishNow->activeInHierarchy();
    const auto* anchor = plan->gameObject().getComponent<PanelAnchor>();
    s["clear"] = anchor != nullptr && anchor->Clear();
    Json entries = Json::array();
    eachDescendant(plan->gameObject(), [&entries](engine::GameObject& o) {
        // Inactive entries are left out, so the list holds what is on show and its length can
        // change between two reads.
        if (o.activeInHierarchy() && o.getComponent<MoveItemPlan>() != nullptr) entries.push_back(o.name());
    });
    s["entries"] = entries;
}

void writePlot(engine::GameObject& plot, Json& entry) {
    const Dat* dat = plot.getComponent<Dat>();
    if (dat == nullptr) return;
    RecordTable::Dump(*dat, PlotRecord::kFields, entry);
    // The plot's state decides, not the reference: while state is false, a plant that is still
    // referenced is ignored. No crop then reads as an empty name, stage -1 and an empty start
    // time, with the keys still present.
    const FoodPlant* crop = dat->state ? dat->foodplant.get() : nullptr;
    entry["crop"] = crop != nullptr ? crop->objectName() : "";
    entry["stage"] = crop != nullptr ? crop->Stage() : -1;
    entry["timeStart"] = crop != nullptr ? crop->timeStart.toText() : "";
}

// The popup's items by their catalogue names; a place that offers nothing reads "Null", as the scripts
// have always read it.
std::string_view nameOf(std::optional<ItemId> item) {
    // The word "Null" is part of what scripts compare against, so changing it to an empty text
    // would break them.
    return item ? ItemKinds::NameOf(*item) : std::string_view("Null");
}

void writeBuyFood(Json& s) {
    const PopupBuyFoodTree* popup = PopupBuyFoodTree::Instance();
    if (popup == nullptr) return;
    s["nameFood1"] = nameOf(popup->nameFood1);
    s["numberFood1"] = popup->numberFood1;
    s["nameFood2"] = nameOf(popup->nameFood2);
    s["numberFood2"] = popup->numberFood2;
    s["price"] = popup->price;
}

}  // namespace

void ProductionState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    inspection.addTarget("panel", [&engine](std::string_view arg, std::string_view whole) {
        return placeOf(engine, arg, whole);
    });
    // MachineState registers a "panel" section too, so the keys written here must not include its
    // "wait".
    inspection.addSection("panel", writePanel);
    inspection.addSection("buyFood", writeBuyFood);
    FarmState::AddPoolFields(engine, inspection, "plots", writePlot);
}

}  // namespace game
