#include "game/scenes/ShopUiBuilder.hpp"

#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/BuyItem.hpp"
#include "game/popups/PopupShop.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/scenes/FarmParts.hpp"
#include "game/shop/BlockClick.hpp"

namespace game {
namespace {

using Tab = ShopTab;

// The board runs along the bottom from the left edge to the column of buttons on the right, so the
// shop's own button stays in sight and closes the shop when pressed again; its height is fixed.
constexpr float kBoardHeight = 238.0F;
constexpr float kBoardLeft = 8.0F;
constexpr float kRightColumn = 108.0F;
constexpr engine::Vec2 kCard{112.0F, 150.0F};
constexpr float kGap = 10.0F;
constexpr float kPageInset = 18.0F;
constexpr float kPageTop = 62.0F;
// The tabs, from the board's left: far enough apart that the selected one, scaled up, does not reach
// its neighbours.
constexpr engine::Vec2 kTab{96.0F, 44.0F};
constexpr float kTabStep = 112.0F;
constexpr float kFirstTab = 14.0F;
constexpr float kTabIcon = 30.0F;
// A card's name stays on one line inside the card: longer names are written smaller.
constexpr float kNameWidth = 100.0F;
// The largest size a name is written in; NameSize goes down from here and never above it.
constexpr float kNameSize = 13.0F;
// About how wide a character of the bold face is, in font sizes.
constexpr float kCharWidth = 0.66F;

struct TabLook {
    Tab tab;
    const char* button;
    const char* label;
    const char* text;  // the key of what the tab says
    const char* icon;
    // The shop's fields that hold the tab's button and its cards.
    engine::Ref<engine::Button> PopupShop::*field;
    std::vector<engine::Ref<engine::GameObject>> PopupShop::*cards;
};
constexpr std::array<TabLook, 5> kTabs{{
    {Tab::Chuong, "btnChuong", "Pens", "shop_tab_pens", "icon:ChickenCoop", &PopupShop::btnChuong,
     &PopupShop::buttonChuong},
    {Tab::Animal, "btnAnimal", "Animals", "shop_tab_animals", "icon:Chicken", &PopupShop::btnAnimal,
     &PopupShop::buttonAnimal},
    {Tab::Machine, "btnMachine", "Machines", "shop_tab_machines", "icon:FeedMill", &PopupShop::btnMachine,
     &PopupShop::buttonMayMoc},
    {Tab::Tree, "btnTree", "Trees", "shop_tab_trees", "AppleTree_3", &PopupShop::btnTree,
     &PopupShop::buttonTree},
    {Tab::TrangTri, "btnTrangTri", "Decor", "shop_tab_decor", "icon:Sunflower", &PopupShop::btnTrangTri,
     &PopupShop::buttonTrangTri},
}};

// Spans the parent's width, less what its size takes off, keeping its own height.
void stretchAcross(engine::GameObject& o) {
    auto& rect = *o.getComponent<engine::RectTransform>();
    rect.anchorMin.x = 0.0F;
    rect.anchorMax.x = 1.0F;
}

engine::Text& outlined(engine::Text& t) {
    t.outline = true;
    return t;
}

// The price: a coin and the number on a dark pill along the card's foot.
void priceTag(UiBuilder& ui, engine::GameObject& card, int32_t price) {
    engine::GameObject& tag =
        ui.image(card, "Price", UiBox::at({0.5F, 0.0F}, {0, 7}, {92, 26}), "ui:Counter").gameObject();
    ui.image(tag, "Coin", UiBox::at({0.0F, 0.5F}, {-6, 0}, {30, 30}), "icon:Gold");
    outlined(ui.text(tag, "Value", UiBox::at({0.0F, 0.5F}, {24, 0}, {64, 24}), Helper::Number(price), 17,
                     engine::TextAlign::Centre, engine::Color::white(), true));
}

// The lock over a card sold from a later level.
void lock(UiBuilder& ui, engine::GameObject& card, int32_t level) {
    engine::Image& hide = ui.image(card, PopupShop::kHide, UiBox::centre({0, 0}, kCard), "ui:Locked");
    hide.raycastTarget = true;
    ui.image(hide.gameObject(), "Lock", UiBox::centre({0, 16}, {50, 50}), "icon:Lock");
    outlined(ui.text(hide.gameObject(), "Level", UiBox::centre({0, -26}, {104, 24}),
                     Helper::Format("shop_card_level", {{"level", Helper::Number(level)}}), 17,
                     engine::TextAlign::Centre, UiBuilder::kCream, true));
}

}  // namespace

// Animals and trees have several sprites, so the kind gets a suffix: "Chicken" gives
// "Chicken_Idle" and "AppleTree" gives "AppleTree_3". Kinds of the other tabs are sprite names as
// they stand.
std::string ShopUiBuilder::PictureOf(const ShopEntry& entry) {
    if (entry.tab == Tab::Animal) return std::string(entry.kind) + "_Idle";
    if (entry.tab == Tab::Tree) return std::string(entry.kind) + "_3";
    return std::string(entry.kind);
}

// Estimates the width from the number of characters and shrinks the size in proportion. At size 13
// a character counts as 8.58, so 11 characters take 94.4 and stay at 13, while the 12 of "Chicken
// Coop" take 103 and drop to about 12.6. An empty name returns 13 before the division is reached.
float ShopUiBuilder::NameSize(std::string_view name) {
    const float wide = kCharWidth * kNameSize * static_cast<float>(name.size());
    return wide <= kNameWidth ? kNameSize : kNameSize * kNameWidth / wide;
}

PopupShop& ShopUiBuilder::Shop(UiBuilder& ui, engine::GameObject& canvas, const FarmParts& parts) {
    // The farm above the board stays in sight and reachable: that is where the cards are dragged to.
    engine::GameObject& container = ui.popupContainer(canvas, "PopupShopContainer", false);
    container.getComponent<engine::Image>()->color = engine::Color::rgb(0, 0, 0, 0);
    engine::GameObject& board =
        ui.node(container, kBoard,
                UiBox::at({0.0F, 0.0F}, {kBoardLeft, 4}, {-kBoardLeft - kRightColumn, kBoardHeight}));
    stretchAcross(board);
    board.addComponent<engine::Image>().sprite = "ui:Panel";
    board.setActive(false);
    auto& shop = board.addComponent<PopupShop>();
    // A press on the board itself, between the cards, is no touch of the farm below.
    const engine::Ref<BlockClick> blocker = board.addComponent<BlockClick>();
    blocker->ui = parts.ui;
    board.addComponent<engine::EventTrigger>().pointerDown.emplace_back(
        [blocker](const engine::PointerEvent&) {
            if (BlockClick* b = blocker.get()) b->OnPress();
        });
    outlined(ui.text(board, "Title", UiBox::at({1.0F, 1.0F}, {-44, -10}, {72, 40}), Helper::NameOf("Shop"),
                     26, engine::TextAlign::Right, engine::Color::white(), true));
    shop.btnQuit = ui.closeButton(board);
    BuildTabs(ui, board, shop);
    BuildPages(ui, board, shop);
    HandParts(shop, parts);
    return shop;
}

void ShopUiBuilder::HandParts(PopupShop& shop, const FarmParts& parts) {
    shop.buy = parts.buy;
    shop.game = parts.game;
    shop.uiControl = parts.ui;
    for (const TabLook& look : kTabs) {
        for (const engine::Ref<engine::GameObject>& card : shop.*look.cards) {
            auto* item = card ? card->getComponent<BuyItem>() : nullptr;
            if (item == nullptr) continue;
            item->uiControl = parts.ui;
            item->game = parts.game;
            item->buy = parts.buy;
            item->plan = parts.plan;
        }
    }
}

void ShopUiBuilder::BuildTabs(UiBuilder& ui, engine::GameObject& board, PopupShop& shop) {
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const TabLook& look = kTabs[i];
        const UiBox box =
            UiBox::at({0.0F, 0.5F}, {kFirstTab + kTabStep * static_cast<float>(i), 90.0F}, kTab);
        engine::Button& tab = ui.button(board, look.button, box, "ui:Tab");
        ui.image(tab.gameObject(), "Icon", UiBox::at({0.0F, 0.5F}, {4, 0}, {kTabIcon, kTabIcon}), look.icon);
        const engine::Vec2 labelBox{kTab.x - kTabIcon - 12.0F, 30.0F};
        engine::Text& label = outlined(
            ui.text(tab.gameObject(), "Label", UiBox::at({1.0F, 0.5F}, {-4, 0}, labelBox),
                    Helper::GetText(look.text), 13, engine::TextAlign::Centre, engine::Color::white(), true));
        label.wrap = false;
        shop.*look.field = tab;
    }
}

void ShopUiBuilder::BuildPages(UiBuilder& ui, engine::GameObject& board, PopupShop& shop) {
    const UiBox pageBox =
        UiBox::at({0.5F, 1.0F}, {0, -kPageTop}, {-2 * kPageInset, kBoardHeight - kPageTop - kPageInset});
    for (const TabLook& look : kTabs) {
        const auto entries = ShopCatalogue::OfTab(look.tab);
        engine::GameObject& page = ui.node(board, std::string("Page") + look.label, pageBox);
        stretchAcross(page);
        auto& list = page.addComponent<engine::ScrollList>();
        list.horizontal = true;
        list.vertical = false;
        const float width = kGap + static_cast<float>(entries.size()) * (kCard.x + kGap);
        engine::GameObject& content =
            ui.node(page, "Content", UiBox::at({0.0F, 0.5F}, {0, 0}, {width, pageBox.size.y}));
        list.content = content.getComponent<engine::RectTransform>();
        for (size_t i = 0; i < entries.size(); ++i)
            (shop.*look.cards).emplace_back(Card(ui, content, entries[i], i));
        shop.arrScrollView[static_cast<size_t>(look.tab)] = page;
        page.setActive(look.tab == Tab::Chuong);
    }
}

engine::GameObject& ShopUiBuilder::Card(UiBuilder& ui, engine::GameObject& content, const ShopEntry& entry,
                                        size_t index) {
    const UiBox box =
        UiBox::at({0.0F, 0.5F}, {kGap + static_cast<float>(index) * (kCard.x + kGap), 0}, kCard);
    engine::GameObject& card = ui.node(content, std::string(entry.kind), box);
    card.addComponent<engine::Image>().sprite = "ui:ShopCard";
    card.setTag(std::string(entry.tag()));
    card.addComponent<BuyItem>();
    // One line, however long the name: two would climb over the card's top.
    const std::string name = Helper::NameOf(entry.kind);
    ui.text(card, "Name", UiBox::at({0.5F, 1.0F}, {0, -6}, {106, 22}), name, NameSize(name),
            engine::TextAlign::Centre, UiBuilder::kInk, true)
        .wrap = false;
    engine::Image& picture = ui.image(card, "Picture", UiBox::centre({0, 6}, {96, 76}), PictureOf(entry));
    picture.preserveAspect = true;
    priceTag(ui, card, entry.offer.price);
    if (entry.group() != ShopGroup::None) {
        // Owned against allowed, on a badge over the picture's corner.
        engine::GameObject& badge =
            ui.image(card, PopupShop::kNumber, UiBox::at({1.0F, 1.0F}, {-5, -29}, {52, 22}), "ui:Counter")
                .gameObject();
        auto& number = outlined(badge.addComponent<engine::Text>());
        number.text = "0/0";
        number.fontSize = 15;
        number.bold = true;
        number.color = engine::Color::white();
        badge.setActive(entry.offer.unlockLevel == 0);
    }
    engine::GameObject& soldOut =
        ui.image(card, PopupShop::kSoldOut, UiBox::centre({0, 4}, {118, 40}), "ui:SoldOut").gameObject();
    outlined(ui.text(soldOut, "Label", UiBox::centre({0, 0}, {110, 30}), Helper::GetText("shop_sold_out"), 18,
                     engine::TextAlign::Centre, engine::Color::white(), true));
    soldOut.setActive(false);
    if (entry.offer.unlockLevel > 0) lock(ui, card, entry.offer.unlockLevel);
    return card;
}

}  // namespace game
