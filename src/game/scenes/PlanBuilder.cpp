/*
 * Builds the action panel once, on a canvas that hangs from a container under the farm, and
 * returns its Plan. Build makes one scaled board and fills it with sub-panels, and each step
 * stores in the Plan the objects it made. Pressing or clicking an entry goes to the MoveItemPlan
 * on the same object, through handlers set when the entry is made. Locking and handing out the
 * managers come last, because both search the finished board: the first by item name, the second
 * by component.
 */
#include "game/scenes/PlanBuilder.hpp"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/popups/ButtonAdd.hpp"
#include "game/popups/MoveItemPlan.hpp"
#include "game/popups/PanelAnchor.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/popups/UiPlant.hpp"
#include "game/popups/Wait.hpp"
#include "game/scenes/FarmParts.hpp"

namespace game {
namespace {

// Entries are 84 wide and stand 92 apart, which leaves a gap of 8. The boxes of the entry menus
// follow from these with a margin of 14 on each side: three columns take 2 * 92 + 84 = 268, and 28
// more gives the 296 of the seed menu. A change here means working those boxes out again.
constexpr float kEntry = 84.0F;
constexpr float kStep = 92.0F;
// Solid: the farm's night and rain never show through the panel.
constexpr engine::Color kBoard = engine::Color::rgb(255, 244, 220);

// A sub-panel is its board, which catches the pointer so that the farm under it is not tapped; its
// children are placed from the board's centre.
engine::GameObject& subPanel(UiBuilder& ui, engine::GameObject& canvas, const std::string& name,
                             const UiBox& board) {
    engine::Image& panel = ui.plain(canvas, name, board, kBoard, 16);
    panel.raycastTarget = true;
    return panel.gameObject();
}

// A menu whose board keeps tight around the entries it shows (the level unlocks them one by one).
void fitEntries(engine::GameObject& menu, int columns) {
    // The spacing is the step less the entry, 8, so the grid's pitch is the same 92 that entries()
    // uses for its positions.
    auto& grid = menu.addComponent<engine::GridLayout>();
    grid.cellSize = {kEntry, kEntry};
    grid.spacing = kStep - kEntry;
    grid.columns = columns;
}

// A menu entry: pressed, it makes the dragged item named after it; clicked, it takes it back. Its
// first child is the icon, its second the count (when it has one).
engine::GameObject& entry(UiBuilder& ui, engine::GameObject& menu, std::string_view item, engine::Vec2 at,
                          bool counted) {
    // The handlers below outlive this call, so they capture a string of their own and not the view
    // that was passed in.
    const std::string name(item);
    engine::Button& button = ui.button(menu, name, UiBox::centre(at, {kEntry, kEntry}), "ui:Tile");
    engine::GameObject& o = button.gameObject();
    ui.image(o, "Icon", UiBox::centre({0, 4}, {62, 62}), FarmItems::Icon(item));
    if (counted) {
        engine::Text& count = ui.text(o, "Count", UiBox::at({1.0F, 0.0F}, {-4, 2}, {60, 26}), "0", 20,
                                      engine::TextAlign::BottomRight, engine::Color::white(), true);
        count.outline = true;
    }
    const engine::Ref<MoveItemPlan> mover = o.addComponent<MoveItemPlan>();
    // This answers the press and not the click, as a click comes only on release, too late to
    // start a drag.
    o.addComponent<engine::EventTrigger>().pointerDown.emplace_back(
        [mover, name](const engine::PointerEvent&) {
            if (MoveItemPlan* m = mover.get()) m->OnPressUI(name);
        });
    button.addListener([mover] {
        if (MoveItemPlan* m = mover.get()) m->OnClickUI();
    });
    return o;
}

// Entries in rows of `columns`, from the top left, centred on `centre`, each named after its item.
void entries(UiBuilder& ui, engine::GameObject& menu, std::span<const ItemId> items, engine::Vec2 centre,
             int columns, bool counted) {
    const int count = static_cast<int>(items.size());
    // Rounds up, so that a part-filled row counts: 5 items in 3 columns give (5 + 2) / 3 = 2 rows.
    // No items give no rows, and the loop makes nothing.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int col = i % columns;
        const int row = i / columns;
        // A short last row is centred by its own length. With 5 items in 3 columns, the second row
        // holds 5 - 3 = 2, at x -46 and 46 from the centre, while the first stands at -92, 0 and
        // 92.
        const int inRow = std::min(columns, count - row * columns);
        const float x = centre.x + (static_cast<float>(col) - static_cast<float>(inRow - 1) * 0.5F) * kStep;
        // The first row is the highest: two rows stand at 46 and -46 from the centre, and a single
        // row stands on it.
        const float y = centre.y + (static_cast<float>(rows - 1) * 0.5F - static_cast<float>(row)) * kStep;
        entry(ui, menu, ItemKinds::NameOf(items[static_cast<size_t>(i)]), {x, y}, counted);
    }
}

// The progress bar: a slider the player does not move.
engine::Slider& slider(UiBuilder& ui, engine::GameObject& parent, const std::string& name, const UiBox& box) {
    engine::Slider& bar = ui.slider(parent, name, box);
    bar.interactable = false;
    // The bar's own image lets the pointer through as well. The image is used without a test, so
    // the slider's object must carry one.
    bar.gameObject().getComponent<engine::Image>()->raycastTarget = false;
    return bar;
}

}  // namespace

// The order matters: the board must exist before the sub-panels, and all of them must be filled
// before Lock and HandParts look through it.
Plan& PlanBuilder::Build(engine::Scene& scene, engine::GameObject& farm, const FarmParts& parts) {
    engine::GameObject& container = scene.createObject("PanelPlan", &farm);
    UiBuilder ui(scene);
    engine::GameObject& plans = ui.followingCanvas("Plan", container, UiBuilder::kPanelOrder);
    auto& plan = plans.addComponent<Plan>();
    auto& unlocker = plans.addComponent<UiPlant>();
    // The sub-panels are laid out on a board of their own, at the size the interface gives them.
    engine::GameObject& board = ui.node(plans, "Board", UiBox::centre({0, 0}, {420, 420}));
    // Every sub-panel is scaled with the board, so the boxes in the steps below are in the board's
    // own units, before scaling.
    board.transform().setLocalScale({PanelAnchor::kBoardScale, PanelAnchor::kBoardScale, 1});
    plan.board = board;
    plans.addComponent<PanelAnchor>().board = board;
    BuildProgress(ui, board, plan);
    BuildSeeds(ui, board, plan);
    BuildFeeds(ui, board, plan);
    BuildCut(ui, board, plan);
    BuildRecipes(ui, board, plan);
    BuildQueue(ui, board, plan);
    BuildTools(ui, board, plan);
    Lock(unlocker, board);
    HandParts(plan, board, parts);
    return plan;
}

// Gives the Plan its managers, then visits the board's whole tree and gives the interface control
// to each object that has a MoveItemPlan. An entry added to the board after this call would have
// to be given it separately.
void PlanBuilder::HandParts(Plan& plan, engine::GameObject& board, const FarmParts& parts) {
    plan.game = parts.game;
    plan.crop = parts.silo;
    plan.barn = parts.barn;
    plan.buy = parts.buy;
    plan.uiControl = parts.ui;
    // Every entry dragged out of the panel.
    const std::function<void(engine::GameObject&)> hand = [&](engine::GameObject& o) {
        if (auto* mover = o.getComponent<MoveItemPlan>()) mover->uiControl = parts.ui;
        for (engine::GameObject* child : o.children())
            hand(*child);
    };
    // The walk has to go deep: a recipe entry lies three levels under the board, below "maymoc"
    // and its machine's menu.
    hand(board);
}

// The picture and texts set here are first values. The Plan keeps each of them, the bar and the
// finish button, so it can change them without searching by name.
void PlanBuilder::BuildProgress(UiBuilder& ui, engine::GameObject& canvas, Plan& plan) {
    engine::GameObject& panel = subPanel(ui, canvas, "panelProgress", UiBox::centre({0, 95}, {330, 150}));
    plan.panelProgress = panel;
    plan.iCon = ui.image(panel, "iCon", UiBox::centre({-112, 5}, {84, 84}), "icon:Wheat");
    plan.nameObject = ui.text(panel, "nameObject", UiBox::centre({36, 47}, {220, 30}), "", 22,
                              engine::TextAlign::Centre, UiBuilder::kInk, true);
    plan.progressBar = slider(ui, panel, "progressBar", UiBox::centre({36, 11}, {220, 28}));
    // The time has the same box as the bar, so it reads across it, and the outline keeps white
    // letters legible on both the filled and the empty part.
    engine::Text& time = ui.text(panel, "timeEnd", UiBox::centre({36, 11}, {220, 28}), "", 20,
                                 engine::TextAlign::Centre, engine::Color::white(), true);
    time.outline = true;
    plan.timeEnd = time;
    engine::Button& finish =
        ui.button(panel, "finish", UiBox::centre({36, -43}, {170, 50}), "ui:ButtonGreen");
    ui.image(finish.gameObject(), "Ruby", UiBox::at({0.0F, 0.5F}, {10, 0}, {36, 36}), "icon:Ruby");
    engine::Text& price = ui.text(finish.gameObject(), "labelPriceRuby", UiBox::centre({18, 0}, {100, 40}),
                                  "0", 24, engine::TextAlign::Centre, engine::Color::white(), true);
    price.outline = true;
    plan.labelPriceRuby = price;
    plan.finishNow = finish.gameObject();
    // The button holds a Ref to the Plan and tests it at each click, so a click does nothing when
    // the Ref gives no Plan.
    finish.addListener([p = engine::Ref<Plan>(plan)] {
        if (Plan* target = p.get()) target->Finish();
    });
}

// Makes one counted entry per crop, three to a row, then collects their count texts for the Plan.
void PlanBuilder::BuildSeeds(UiBuilder& ui, engine::GameObject& canvas, Plan& plan) {
    engine::GameObject& menu = subPanel(ui, canvas, "dat", UiBox::centre({0, 115}, {296, 204}));
    plan.dat = menu;
    entries(ui, menu, FarmItems::Crops(), {0, 0}, 3, true);
    fitEntries(menu, 3);
    const auto crops = FarmItems::Crops();
    for (size_t i = 0; i < crops.size(); ++i) {
        engine::GameObject* seed = menu.findChild(ItemKinds::NameOf(crops[i]));
        // The labels keep the order of FarmItems::Crops(), so index i means the same crop in both.
        // The lookups are not tested: they rely on entries() having named each entry after its
        // crop and given it a "Count", which is why the menu is built as counted.
        plan.labelfoodplant[i] = seed->findChild("Count")->getComponent<engine::Text>();
    }
}

// All the feeds are stacked on one spot, 46 left of the centre, as they are alternatives for
// different pens. The basket stands 46 to the right, one full step of 92 away.
void PlanBuilder::BuildFeeds(UiBuilder& ui, engine::GameObject& canvas, Plan& plan) {
    engine::GameObject& menu = subPanel(ui, canvas, "thucan", UiBox::centre({0, 90}, {204, 112}));
    plan.thucan = menu;
    // A pen shows its own feed and, when it has products, the basket beside it.
    for (std::string_view tag : FarmItems::FeedTags())
        entry(ui, menu, tag, {-46, 0}, true);
    entry(ui, menu, "ThuHoach", {46, 0}, false);
    fitEntries(menu, 2);
}

// One entry needs no grid: its board is fixed at 84 + 28 = 112 each way.
void PlanBuilder::BuildCut(UiBuilder& ui, engine::GameObject& canvas, Plan& plan) {
    engine::GameObject& menu = subPanel(ui, canvas, "cut", UiBox::centre({0, 90}, {112, 112}));
    plan.cut = menu;
    entry(ui, menu, "Cut", {0, 0}, false);
}

// Each machine gets a menu named after it, all at the same place, with its products four to a row.
void PlanBuilder::BuildRecipes(UiBuilder& ui, engine::GameObject& canvas, Plan& plan) {
    // This parent has no size and stands at the board's centre, so the menus under it are placed
    // as if they were directly on the board.
    engine::GameObject& menus = ui.node(canvas, "maymoc", UiBox::centre({0, 0}, {0, 0}));
    plan.maymoc = menus;
    for (std::string_view machine : FarmItems::Machines()) {
        engine::GameObject& menu =
            subPanel(ui, menus, std::string(machine), UiBox::centre({0, 262}, {388, 204}));
        entries(ui, menu, FarmItems::ProductsOf(machine), {0, 0}, 4, false);
        fitEntries(menu, 4);
    }
}

// Makes the row of waiting slots. The Wait component on the panel keeps each slot's button and
// icon under the same index, and the Plan keeps both the panel and the Wait.
void PlanBuilder::BuildQueue(UiBuilder& ui, engine::GameObject& canvas, Plan& plan) {
    engine::GameObject& panel = subPanel(ui, canvas, "wait", UiBox::centre({0, -14}, {420, 90}));
    plan.wait = panel;
    auto& queue = panel.addComponent<Wait>();
    plan.queue = &queue;
    queue.spriteItem = Wait::Icons();
    for (size_t i = 0; i < Wait::kSlots; ++i) {
        // Index 2 is the middle of the row: index 0 stands at -160, index 1 at -80 and index 2 at
        // 0. Another number of slots than five would put the row off centre.
        const float x = (static_cast<float>(i) - 2.0F) * 80.0F;
        // Names count from 1 while the arrays count from 0, so "Wait1" is index 0. ButtonAdd
        // receives this name on a click.
        const std::string name = "Wait" + std::to_string(i + 1);
        engine::Button& slot = ui.button(panel, name, UiBox::centre({x, 0}, {72, 72}), "ui:Tile");
        queue.buttonWait[i] = slot.gameObject();
        queue.spriteWait[i] =
            ui.image(slot.gameObject(), "Icon", UiBox::centre({0, 0}, {56, 56}), "icon:Empty");
        // Every slot button says its name; only the machine's add-a-slot button answers it.
        const engine::Ref<ButtonAdd> add = slot.gameObject().addComponent<ButtonAdd>();
        add->wait = &queue;
        slot.addListener([add, name] {
            if (ButtonAdd* b = add.get()) b->OnClick(name);
        });
    }
}

// The tools share one spot, like the feeds. Their entries carry no count of their own, because the
// single "Label" beside them serves whichever tool is shown.
void PlanBuilder::BuildTools(UiBuilder& ui, engine::GameObject& canvas, Plan& plan) {
    engine::GameObject& menu = subPanel(ui, canvas, "objectHome", UiBox::centre({0, 60}, {204, 112}));
    plan.objectHome = menu;
    // An obstacle shows the one tool that clears it and how many the barn holds.
    for (ItemId tool : FarmItems::Tools())
        entry(ui, menu, ItemKinds::NameOf(tool), {-46, 0}, false);
    ui.text(menu, "Label", UiBox::centre({46, 0}, {84, 60}), "0", 30, engine::TextAlign::Centre,
            UiBuilder::kInk, true);
    fitEntries(menu, 2);
}

// Looks for each unlockable item by name among all descendants of the board, so an entry's object
// name must stay equal to its item's name.
void PlanBuilder::Lock(UiPlant& unlocker, engine::GameObject& menu) {
    for (const UiPlant::Unlock& u : UiPlant::Unlocks()) {
        engine::GameObject* locked = menu.findInDescendants(ItemKinds::NameOf(u.item));
        // An unlock may concern an item that has no entry in this panel, and such a row is passed
        // over.
        if (locked == nullptr) continue;
        locked->setActive(false);
        // The unlocker is given the very object that was hidden, so it needs no search of its own
        // later.
        unlocker.Hold(u.item, *locked);
    }
}

}  // namespace game
