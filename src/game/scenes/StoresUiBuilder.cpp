/*
 * Builds the boards of the two stores, barn and silo, from one shared layout. Each public method
 * describes its store in a Store value, filled partly from its manager's counter table and partly
 * by hand, and passes it to the board template with a table of member pointers. The template
 * builds the popup frame, then the shelf panel and the upgrade panel, and stores the resulting
 * objects in the popup's fields. Last, the method gives the popup the manager it works with.
 * Parts, their tiles and their tick buttons are matched by position alone, so their lists must
 * keep the same order.
 */
#include "game/scenes/StoresUiBuilder.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/popups/GoodTile.hpp"
#include "game/popups/GoodTip.hpp"
#include "game/popups/PopupBoardFoodItemStorage.hpp"
#include "game/popups/PopupBoardFoodPlantStorage.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/scenes/FarmParts.hpp"
#include "game/scenes/GoodTipBuilder.hpp"

namespace game {
namespace {

// kGap separates the tiles and edges the shelf, kColumn is the width of the gauge column, and
// kTitle is the height of the title band that both panels keep clear of.
constexpr float kGap = 6.0F;
constexpr float kColumn = 188.0F;
constexpr float kTitle = 56.0F;
constexpr engine::Color kField = engine::Color::rgb(255, 240, 210, 200);
constexpr engine::Color kRoomGreen = engine::Color::rgb(46, 150, 52);

// One store as its board shows it: its tiles, its upgrade parts, and its picture and words.
struct Store {
    std::string title;
    std::string room;       // what the column over the building says
    std::string container;  // the popup's container and board objects
    std::string board;
    std::string building;                                    // the world sprite of the store's building
    std::vector<std::pair<std::string, std::string>> items;  // counter field, item
    // Index k means the same part in all three arrays: its counter field and item, the name of its
    // tile and the name of its tick button.
    std::array<std::pair<std::string, std::string>, 3> parts;
    std::array<std::string, 3> partTiles;
    std::array<std::string, 3> partTicks;
    // storeOf leaves columns and tile unset. Both must be filled in before any of the size
    // functions run, as rowsOf divides by columns.
    int columns;
    float tile;
};

// Carries what contents() built back to board(), which copies it into the popup. The pointers own
// nothing, and tiles follows the order of store.items.
struct Contents {
    std::vector<engine::Ref<engine::GameObject>> tiles;
    engine::Text* fill = nullptr;
    engine::Text* name = nullptr;
    engine::GameObject* gauge = nullptr;
    engine::Button* upgrade = nullptr;
    engine::GameObject* panel = nullptr;
};

// The same for the upgrade panel; tiles[k] and ticks[k] belong to store.parts[k].
struct Upgrade {
    std::array<engine::GameObject*, 3> tiles{};
    std::array<engine::Button*, 3> ticks{};
    engine::Text* before = nullptr;
    engine::Text* after = nullptr;
    engine::Button* confirm = nullptr;
    engine::GameObject* panel = nullptr;
};

// Reads the counter table once for two purposes. Counters that are on the board become shelf items
// in table order, while the three named fields become upgrade parts in the order of partFields,
// whether or not they are on the board. A name that matches no counter leaves its part as a pair
// of empty strings, so the names must be spelled as in the table.
template <class Manager, size_t N>
Store storeOf(const std::array<StoreCounter<Manager>, N>& counters,
              std::array<std::string_view, 3> partFields) {
    Store store;
    for (const StoreCounter<Manager>& c : counters) {
        if (c.OnBoard()) store.items.emplace_back(c.field, c.item);
        for (size_t k = 0; k < partFields.size(); ++k) {
            if (c.field == partFields[k]) store.parts[k] = {std::string(c.field), std::string(c.item)};
        }
    }
    return store;
}

// Division rounded up, so a part-filled last row still counts: 15 items in 7 columns give (15 + 6)
// / 7 = 3 rows, and no items give 0.
int rowsOf(const Store& s) {
    return (static_cast<int>(s.items.size()) + s.columns - 1) / s.columns;
}

// One gap before each tile and one after the last: 7 columns of 70 take 7 * 76 + 6 = 538.
float shelfWidth(const Store& s) {
    return static_cast<float>(s.columns) * (s.tile + kGap) + kGap;
}

float shelfHeight(const Store& s) {
    return static_cast<float>(rowsOf(s)) * (s.tile + kGap) + kGap;
}

// Wide and tall enough for the tiles beside the gauge, and for the upgrade panel's three parts.
engine::Vec2 boardSize(const Store& s) {
    // With a shelf 538 wide the sum is 24 + 538 + 18 + 188 + 22 = 790. A shelf of 366 comes to
    // only 618, so the least width of 660 applies. The side margins here must agree with the 24
    // and -22 used to place the shelf and the column in contents().
    return {std::max(24.0F + shelfWidth(s) + 18.0F + kColumn + 22.0F, 660.0F),
            std::max(kTitle + shelfHeight(s) + 28.0F, 450.0F)};
}

// The height of what stands under the title band.
float bodyHeight(const Store& s) {
    // Takes off the same 56 and 28 that boardSize adds, so the body is never shorter than the
    // shelf. The 28 is split into 10 below the title band and 18 at the board's foot.
    return boardSize(s).y - kTitle - 28.0F;
}

// A tile: its slot on the shelf, and in it the item's picture (named after its counter) with the count
// as the picture's first child.
engine::GameObject& itemTile(UiBuilder& ui, engine::GameObject& shelf,
                             const std::pair<std::string, std::string>& item, size_t index,
                             const Store& store) {
    // Fills row by row from the top left. With 7 columns of 70, index 9 is column 2, row 1, placed
    // at x = 6 + 2 * 76 = 158 and y = -6 - 76 = -82.
    const auto col = static_cast<float>(index % static_cast<size_t>(store.columns));
    const auto row = static_cast<float>(index / static_cast<size_t>(store.columns));
    const float t = store.tile;
    const UiBox place = UiBox::at({0.0F, 1.0F}, {kGap + col * (t + kGap), -kGap - row * (t + kGap)}, {t, t});
    engine::GameObject& slot = ui.image(shelf, "Slot", place, "ui:Tile").gameObject();
    const float icon = t * 0.72F;
    engine::GameObject& tile =
        ui.image(slot, item.first, UiBox::centre({0, t * 0.08F}, {icon, icon}), FarmItems::Icon(item.second))
            .gameObject();
    // The offsets and the font grow with the tile, so the count keeps its place at the picture's
    // lower right corner in both tile sizes.
    engine::Text& count =
        ui.text(tile, "Count", UiBox::at({1.0F, 0.0F}, {t * 0.16F, -t * 0.14F}, {60, 24}), "0", t * 0.26F,
                engine::TextAlign::BottomRight, engine::Color::white(), true);
    count.outline = true;
    return tile;
}

// A tile names its item in the shelf's bubble, over the tile's slot, on hover and on a press.
void nameItem(engine::GameObject& tile, std::string_view item, GoodTip& tip) {
    // An item name with no known kind leaves the tile as it is, shown and counted but without a
    // bubble.
    const auto id = ItemKinds::Named(item);
    engine::GameObject* slot = tile.parent();
    auto* picture = tile.getComponent<engine::Image>();
    if (!id || slot == nullptr || picture == nullptr) return;
    // The picture has to take the pointer itself, or hover and press would not reach the GoodTile
    // on the same object.
    picture->raycastTarget = true;
    auto& named = tile.addComponent<GoodTile>();
    named.item = *id;
    named.tip = tip;
    // The slot is handed over rather than the picture, since the picture is smaller and sits a
    // little off the slot's centre.
    named.place = *slot;
}

Contents contents(UiBuilder& ui, engine::GameObject& board, const Store& store) {
    Contents c;
    c.panel = &ui.stretched(board, "panelFood");
    // Panel offsets are measured down from the top edge, hence the minus signs. This is -66; a
    // shelf 276 high in a body of 366 is then lowered by half the spare 90, to -111.
    const float top = -kTitle - 10.0F;
    // The shelf stands in the middle of the height beside the gauge.
    const float shelfTop = top - (bodyHeight(store) - shelfHeight(store)) * 0.5F;
    engine::GameObject& shelf =
        ui.plain(*c.panel, "Shelf",
                 UiBox::at({0.0F, 1.0F}, {24, shelfTop}, {shelfWidth(store), shelfHeight(store)}), kField, 14)
            .gameObject();
    for (size_t i = 0; i < store.items.size(); ++i)
        c.tiles.emplace_back(itemTile(ui, shelf, store.items[i], i, store));
    // One bubble serves the whole shelf. The tiles are named in a second pass because each needs
    // this bubble, and tiles[i] still pairs with items[i] there.
    GoodTip& tip = GoodTipBuilder::Build(ui, shelf);
    for (size_t i = 0; i < store.items.size(); ++i)
        nameItem(*c.tiles[i], store.items[i].second, tip);

    engine::GameObject& column =
        ui.plain(*c.panel, "Storage", UiBox::at({1.0F, 1.0F}, {-22, top}, {kColumn, bodyHeight(store)}),
                 kField, 14)
            .gameObject();
    c.name = &ui.text(column, "labelNameStorage", UiBox::at({0.5F, 1.0F}, {0, -8}, {170, 28}), store.room, 20,
                      engine::TextAlign::Centre, UiBuilder::kInk, true);
    ui.image(column, "Building", UiBox::at({0.5F, 1.0F}, {0, -40}, {120, 100}), store.building);
    c.fill = &ui.text(column, "Fill", UiBox::at({0.5F, 1.0F}, {0, -146}, {176, 38}), "0 / 0", 30,
                      engine::TextAlign::Centre, UiBuilder::kInk, true);
    c.gauge = &ui.bar(column, "Gauge", UiBox::at({0.5F, 1.0F}, {0, -190}, {160, 22}));
    c.upgrade = &ui.button(column, "btnUpgrade", UiBox::at({0.5F, 0.0F}, {0, 14}, {164, 56}),
                           "ui:ButtonYellow", Helper::GetText("store_upgrade"), 22);
    return c;
}

// An upgrade part: its picture, its name coloured by its tick, and the tick in the corner, with the
// button that ticks it below.
engine::GameObject& partTile(UiBuilder& ui, engine::GameObject& panel,
                             const std::pair<std::string, std::string>& part, const std::string& name,
                             float x) {
    engine::GameObject& tile =
        ui.image(panel, name, UiBox::centre({x, 30}, {164, 172}), "ui:Tile").gameObject();
    ui.image(tile, "Icon", UiBox::centre({0, 18}, {86, 86}), FarmItems::Icon(part.second));
    ui.text(tile, "Label", UiBox::centre({0, -52}, {160, 28}), Helper::GoodOf(part.second), 18,
            engine::TextAlign::Centre, engine::Color::black(), true);
    ui.text(tile, "Count", UiBox::at({1.0F, 1.0F}, {-10, -6}, {40, 32}), "0", 26, engine::TextAlign::TopRight,
            engine::Color::black(), true);
    return tile;
}

// Builds the panel that takes the shelf's place while upgrading. Its width argument must be the
// board's own width, as the caption and the spacing of the parts are worked out from it.
Upgrade upgrade(UiBuilder& ui, engine::GameObject& board, const Store& store, float width) {
    Upgrade u;
    u.panel = &ui.stretched(board, "panelUpgrade");
    ui.text(*u.panel, "Caption", UiBox::at({0.5F, 1.0F}, {0, -kTitle - 14.0F}, {width - 60.0F, 30}),
            Helper::GetText("store_upgrade_parts"), 19, engine::TextAlign::Centre, UiBuilder::kInk, true);
    // A board of 660 gives exactly (660 - 60) / 3 = 200 and wider ones are capped there, so tiles
    // 164 wide stand 36 apart.
    const float step = std::min(200.0F, (width - 60.0F) / 3.0F);
    for (size_t k = 0; k < store.parts.size(); ++k) {
        // Centres the three parts on the panel: k = 0, 1, 2 gives -200, 0 and 200 at a step of
        // 200.
        const float x = (static_cast<float>(k) - 1.0F) * step;
        u.tiles[k] = &partTile(ui, *u.panel, store.parts[k], store.partTiles[k], x);
        u.ticks[k] = &ui.button(*u.panel, store.partTicks[k], UiBox::centre({x, -88}, {120, 48}),
                                "ui:ButtonGreen", "\u2714", 28);
    }
    engine::GameObject& room =
        ui.plain(*u.panel, "Room", UiBox::at({0.0F, 0.0F}, {24, 18}, {300, 56}), kField, 14).gameObject();
    ui.text(room, "Caption", UiBox::at({0.0F, 0.5F}, {12, 0}, {90, 40}), Helper::GetText("store_room"), 22,
            engine::TextAlign::Left, UiBuilder::kInk, true);
    u.before = &ui.text(room, "labelBefor", UiBox::at({0.0F, 0.5F}, {96, 0}, {70, 40}), "0", 26,
                        engine::TextAlign::Centre, UiBuilder::kInk, true);
    ui.text(room, "Arrow", UiBox::at({0.0F, 0.5F}, {170, 0}, {40, 40}), "\u2192", 26,
            engine::TextAlign::Centre, UiBuilder::kInk, true);
    u.after = &ui.text(room, "labelAfter", UiBox::at({0.0F, 0.5F}, {214, 0}, {76, 40}), "0", 26,
                       engine::TextAlign::Centre, kRoomGreen, true);
    u.confirm = &ui.button(*u.panel, "btnCheck", UiBox::at({1.0F, 0.0F}, {-24, 16}, {170, 58}),
                           "ui:ButtonGreen", Helper::GetText("store_upgrade"), 24);
    // The confirm button is switched off separately from its panel, so showing the panel does not
    // bring the button up with it.
    u.confirm->gameObject().setActive(false);
    u.panel->setActive(false);
    return u;
}

// Where a board keeps what is built for it, by its own field names.
template <class Popup>
struct Fields {
    // Member pointers let one template fill two popup classes that name these fields differently.
    // parts and ticks must be listed in the order of the store's parts.
    std::vector<engine::Ref<engine::GameObject>> Popup::*tiles;
    engine::Ref<engine::Text> Popup::*fill;
    std::array<engine::Ref<engine::GameObject> Popup::*, 3> parts;
    std::array<engine::Ref<engine::Button> Popup::*, 3> ticks;
    engine::Ref<engine::Text> Popup::*name = nullptr;  // the store's name over its gauge, where it keeps it
};

// The board, its title and its close button inside its title band, and both its panels.
template <class Popup>
Popup& board(UiBuilder& ui, engine::GameObject& canvas, const Store& store, const Fields<Popup>& fields) {
    // The popup component comes back already on its frame, and everything that follows is built
    // under that frame. Fields set below by plain name, such as panelFood or btnCheck, must exist
    // under the same name in both popup classes.
    auto& popup =
        ui.popup<Popup>(canvas, {store.container, store.board, boardSize(store), {0, -4}, store.title});
    engine::GameObject& frame = popup.gameObject();
    engine::Button& close = ui.closeButton(frame);
    // Moves the close button from where closeButton put it, so that it lies within this board's
    // title band.
    close.gameObject().getComponent<engine::RectTransform>()->anchoredPosition = {-10, -8};
    popup.btnQuit = close;
    Contents c = contents(ui, frame, store);
    popup.panelFood = c.panel;
    // The list is moved out, so c.tiles must not be read after this line; the other members of c
    // are plain pointers and stay usable.
    popup.*fields.tiles = std::move(c.tiles);
    popup.*fields.fill = c.fill;
    if (fields.name != nullptr) popup.*fields.name = c.name;
    popup.fillGauge = c.gauge;
    popup.btnUpgrade = c.upgrade;
    const Upgrade u = upgrade(ui, frame, store, boardSize(store).x);
    popup.panelUpgrade = u.panel;
    // Joins the three orders: the k-th tile and tick built go to the k-th member pointers of the
    // popup.
    for (size_t k = 0; k < u.tiles.size(); ++k) {
        popup.*fields.parts[k] = u.tiles[k];
        popup.*fields.ticks[k] = u.ticks[k];
    }
    popup.labelBefor = u.before;
    popup.labelAfter = u.after;
    popup.btnCheck = u.confirm;
    return popup;
}

}  // namespace

PopupBoardFoodItemStorage& StoresUiBuilder::BarnBoard(UiBuilder& ui, engine::GameObject& canvas,
                                                      const FarmParts& parts) {
    using B = PopupBoardFoodItemStorage;
    // The order of these field names decides the rest: "vandai" comes first, so its item is drawn
    // in the tile "itemBigWooden", ticked by "btnBigWooden" and stored in the members of those
    // names. Changing the order means changing all four lists together.
    Store store = storeOf(BreedManager::Counters(), {"vandai", "bangkeo", "dinhoc"});
    store.title = Helper::NameOf("Nhathucpham");
    store.room = Helper::GetText("store_barn_room");
    store.container = "BoardFoodItemStorage";
    store.board = "PopupBoardFoodItemStorage";
    store.building = "Nhathucpham";
    store.partTiles = {"itemBigWooden", "itemBangade", "itemScrew"};
    store.partTicks = {"btnBigWooden", "btnBangade", "btnScrew"};
    // Seven columns of 70 make the 538 wide shelf, and so a board 790 wide.
    store.columns = 7;
    store.tile = 70.0F;
    B& popup = board<B>(ui, canvas, store,
                        {&B::items,
                         &B::labelStorage,
                         {&B::itemBigWooden, &B::itemBangade, &B::itemScrew},
                         {&B::btnBigWooden, &B::btnBangade, &B::btnScrew},
                         &B::labelNameStorage});
    // The manager is set only once the board is complete, so nothing during the build may count on
    // it.
    popup.breedManager = parts.barn;
    return popup;
}

PopupBoardFoodPlantStorage& StoresUiBuilder::SiloBoard(UiBuilder& ui, engine::GameObject& canvas,
                                                       const FarmParts& parts) {
    using S = PopupBoardFoodPlantStorage;
    // The same rule of order as for the barn: "numberBulong" goes with "itemBullong" and
    // "btnBullong", though the spellings differ.
    Store store = storeOf(CropManager::Counters(), {"numberBulong", "numberNail", "numberSmallWooden"});
    store.title = Helper::NameOf("Nhaluongthuc");
    store.room = Helper::GetText("store_silo_room");
    store.container = "BoardFoodPlantStorage";
    store.board = "PopupBoardFoodPlantStorage";
    store.building = "Nhaluongthuc";
    store.partTiles = {"itemBullong", "itemNail", "itemSmallWood"};
    store.partTicks = {"btnBullong", "btnNail", "btnSmallWooden"};
    // Fewer but larger tiles: 4 * 90 + 6 = 366 across, which leaves the board at its least width
    // of 660.
    store.columns = 4;
    store.tile = 84.0F;
    // No fifth member is given, so the name pointer stays null and board() skips it: the room
    // label is still drawn, but this popup keeps no reference to it.
    S& popup = board<S>(ui, canvas, store,
                        {&S::crops,
                         &S::totalandnumber,
                         {&S::itemBullong, &S::itemNail, &S::itemSmallWood},
                         {&S::btnBullong, &S::btnNail, &S::btnSmallWooden}});
    popup.crop = parts.silo;
    return popup;
}

}  // namespace game
