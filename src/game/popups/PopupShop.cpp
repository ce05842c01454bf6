/*
 * Runs the shop's tabs and keeps the state shown on its item buttons in step with the player's
 * level and belongings. Select is the common path for changing tab: it restyles the tab buttons,
 * swaps the page and refreshes the sold-out marks. Catalogue entries and buttons are matched by
 * name, and a button's lock, count and mark are child objects switched on or off. Those children
 * are also the record of the state, as Locked and SoldOutShown read them back.
 */
#include "game/popups/PopupShop.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/popups/EventListener.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

// Gives nullptr both when the button has no kNumber child and when that child carries no text.
engine::Text* numberOf(const engine::GameObject& button) {
    const engine::GameObject* number = button.findChild(PopupShop::kNumber);
    return number != nullptr ? number->getComponent<engine::Text>() : nullptr;
}

// Accepts a null button, so the result of ButtonOf can be passed straight in, and does nothing
// where the child does not exist.
void showChild(engine::GameObject* button, const char* name, bool shown) {
    engine::GameObject* child = button != nullptr ? button->findChild(name) : nullptr;
    if (child != nullptr) child->setActive(shown);
}

}  // namespace

void PopupShop::start() {
    EventListener::AddEvent(btnAnimal.get(), [this] { OnAnimalClick(); });
    EventListener::AddEvent(btnChuong.get(), [this] { OnChuongClick(); });
    EventListener::AddEvent(btnMachine.get(), [this] { OnMachineClick(); });
    EventListener::AddEvent(btnTrangTri.get(), [this] { OnTrangTriClick(); });
    EventListener::AddEvent(btnTree.get(), [this] { OnTreeClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
    Select(SHOP_TYPE::Chuong);
    // Instance() gives nothing until start has run.
    instance_ = this;
}

// Brings the locks up to the current level whenever the object is enabled, including after levels
// gained while it was hidden.
void PopupShop::onEnable() {
    ItemBar(Level());
}

// Without a game the level is 0, which is below any positive unlock level, so nothing is unlocked.
int32_t PopupShop::Level() const {
    return game != nullptr ? game->level : 0;
}

void PopupShop::Open() {
    // The action panel of a plot or a pen does not stay open under the shop.
    if (uiControl != nullptr) uiControl->ShowIsStack("Shop");
    // The shop opens on this tab whichever one was showing when it closed.
    Select(SHOP_TYPE::Chuong);
    ItemBar(Level());
    ShowBarn();
    ShowSoldOut();
    DialogHandler::Open();
}

void PopupShop::Close() {
    HideWithContainer();
    DialogHandler::Close();
}

void PopupShop::OnChuongClick() {
    Select(SHOP_TYPE::Chuong);
    ShowBarn();
}

void PopupShop::OnAnimalClick() {
    Select(SHOP_TYPE::Animal);
    ShowAnimal();
}

void PopupShop::OnMachineClick() {
    Select(SHOP_TYPE::Machine);
    ShowMachines();
}

// Exactly one of the five flags is true for a valid tab. The counts are left to the click handlers
// of the tabs that have them.
void PopupShop::Select(SHOP_TYPE tab) {
    shop_select = tab;
    AllButtonSelect(tab == SHOP_TYPE::Chuong, tab == SHOP_TYPE::Animal, tab == SHOP_TYPE::Machine,
                    tab == SHOP_TYPE::Tree, tab == SHOP_TYPE::TrangTri);
    ShowPageShop(tab);
    ShowSoldOut();
}

void PopupShop::AllButtonSelect(bool isChuong, bool isAnimal, bool isMachine, bool isTree, bool isTrangTri) {
    ButtonSelect(btnChuong.get(), isChuong);
    ButtonSelect(btnAnimal.get(), isAnimal);
    ButtonSelect(btnMachine.get(), isMachine);
    ButtonSelect(btnTree.get(), isTree);
    ButtonSelect(btnTrangTri.get(), isTrangTri);
}

// A button without an image is still scaled; only the colour is skipped.
void PopupShop::ButtonSelect(engine::Button* btn, bool isSelect) {
    if (btn == nullptr) return;
    if (auto* image = btn->gameObject().getComponent<engine::Image>())
        image->color = isSelect ? colorSelect : colorNormal;
    const engine::Vec2 s = isSelect ? scaleSelect : scaleNormal;
    btn->transform().setLocalScale({s.x, s.y, 1.0F});
}

// The tab's enum value is the page's index, so arrScrollView must follow the order of ShopTab.
void PopupShop::ShowPageShop(SHOP_TYPE type) {
    for (size_t i = 0; i < arrScrollView.size(); ++i) {
        if (engine::GameObject* page = arrScrollView[i].get())
            page->setActive(i == static_cast<size_t>(type));
    }
}

// The span looks into the member vector and copies nothing, so it must not be kept across a change
// to that vector. A value outside the enum gives an empty span.
std::span<const engine::Ref<engine::GameObject>> PopupShop::Buttons(SHOP_TYPE tab) const {
    switch (tab) {
        case SHOP_TYPE::Chuong:
            return buttonChuong;
        case SHOP_TYPE::Animal:
            return buttonAnimal;
        case SHOP_TYPE::Machine:
            return buttonMayMoc;
        case SHOP_TYPE::Tree:
            return buttonTree;
        case SHOP_TYPE::TrangTri:
            return buttonTrangTri;
    }
    return {};
}

// A button is found by its object's name, which must equal the catalogue kind exactly. Only the
// tab of the entry is searched, so a button filed under another tab is not found.
engine::GameObject* PopupShop::ButtonOf(std::string_view kind) const {
    const ShopEntry* entry = ShopCatalogue::Find(kind);
    if (entry == nullptr) return nullptr;
    for (const auto& button : Buttons(entry->tab)) {
        if (engine::GameObject* b = button.get(); b != nullptr && b->name() == kind) return b;
    }
    return nullptr;
}

// With an unlock level of 5, level 4 skips the entry and levels 5 and up open it. An unlock level
// of 0 means there is no lock to lift. Nothing here locks a button again, so a lower level leaves
// the opened ones as they are.
void PopupShop::ItemBar(int32_t level) {
    for (const ShopEntry& entry : ShopCatalogue::All()) {
        const int32_t unlock = entry.offer.unlockLevel;
        if (unlock == 0 || level < unlock) continue;
        engine::GameObject* button = ButtonOf(entry.kind);
        // Trees have their lock lifted without a count being revealed.
        if (entry.tab == SHOP_TYPE::Tree) {
            ShowTree(button);
        } else {
            Item(button);
        }
    }
    // Limits rise with the same level: the counts of every tab say so at once.
    for (const SHOP_TYPE tab : {SHOP_TYPE::Chuong, SHOP_TYPE::Animal, SHOP_TYPE::Machine})
        ShowCounts(tab);
    // Must follow the unlocking, because a button whose lock still shows gets no sold-out mark.
    ShowSoldOut();
}

void PopupShop::Item(engine::GameObject* obj) {
    showChild(obj, kHide, false);
    showChild(obj, kNumber, true);
}

void PopupShop::ShowTree(engine::GameObject* obj) {
    showChild(obj, kHide, false);
}

// Writes owned against allowed, such as "3/6" when Number gives 3 and Max gives 6. Buttons without
// a catalogue entry, a number text or a limit group keep what they show.
void PopupShop::ShowCounts(SHOP_TYPE tab) {
    if (buy == nullptr) return;
    for (const auto& ref : Buttons(tab)) {
        engine::GameObject* button = ref.get();
        const ShopEntry* entry = button != nullptr ? ShopCatalogue::Find(button->name()) : nullptr;
        engine::Text* number = button != nullptr ? numberOf(*button) : nullptr;
        if (entry == nullptr || number == nullptr || entry->group() == ShopGroup::None) continue;
        const ShopLimit limit{entry->group(), entry->offer.limit};
        number->text = std::to_string(buy->Number(limit)) + "/" + std::to_string(buy->Max(limit));
    }
}

void PopupShop::ShowSoldOut() {
    if (buy == nullptr) return;
    for (const ShopEntry& entry : ShopCatalogue::All()) {
        engine::GameObject* button = ButtonOf(entry.kind);
        // A kind at its allowance is sold out as surely as one with none left to place; the lock of a
        // later level says more than either.
        const bool soldOut = !buy->MayOwnMore(entry) || buy->SoldOut(entry.kind);
        // The mark is written both ways, so it disappears once the allowance rises: a kind at 3/3
        // is marked, and at 3/4 it is cleared if one is left to place.
        showChild(button, kSoldOut, soldOut && button != nullptr && !Locked(*button));
    }
}

// A number that is switched off counts as no text, so a button still waiting for Item to reveal
// its count gives an empty string.
std::string PopupShop::NumberText(const engine::GameObject& button) {
    const engine::Text* number = numberOf(button);
    return number != nullptr && number->gameObject().activeSelf() ? number->text : std::string();
}

// Reads the lock from the button itself and not from the level; a button without a kHide child
// counts as unlocked.
bool PopupShop::Locked(const engine::GameObject& button) {
    const engine::GameObject* hide = button.findChild(kHide);
    return hide != nullptr && hide->activeSelf();
}

bool PopupShop::SoldOutShown(const engine::GameObject& button) {
    const engine::GameObject* mark = button.findChild(kSoldOut);
    return mark != nullptr && mark->activeSelf();
}

}  // namespace game
