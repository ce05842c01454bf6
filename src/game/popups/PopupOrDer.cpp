/*
 * Moves goods between the player's stores and the three slots of an unsent order. Check tests the
 * limits, changes the stock and adds to the totals; Recive then files the unit in a slot, and
 * ChangedFood redraws the slot and counts the unit. DeleteMenu puts the units back, while
 * VenndItem passes the payment and the load to Car. Stock changes at picking, not at sending, so
 * until then the slots are the record of what must go back.
 */
#include "game/popups/PopupOrDer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/GoodUnlocks.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/orders/Car.hpp"
#include "game/orders/TruckLoad.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/GoodTip.hpp"
#include "game/popups/LoadSpriteManager.hpp"

namespace game {
namespace {

// A good the player cannot make yet: its picture greyed and faded under the lock.
constexpr engine::Color kLockedTint = engine::Color::rgb(150, 150, 150, 150);

std::string sheetSprite(std::string_view name) {
    LoadSpriteManager* sprites = LoadSpriteManager::Instance();
    return sprites != nullptr ? sprites->getSpriteLoaded(name, PopupOrDer::NAME_SHEET) : std::string();
}

}  // namespace

void PopupOrDer::onEnable() {
    crop = CropManager::Instance();
    breed = BreedManager::Instance();
    instance_ = this;
}

void PopupOrDer::start() {
    EventListener::AddEvent(btnCheck.get(), [this] { OnCheckClick(); });
    EventListener::AddEvent(btnDelete.get(), [this] { OnDeleteClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
}

void PopupOrDer::Open() {
    // Stock and level may have changed while the board was closed, so all three are refreshed
    // before it opens.
    ShowNumberOfFood();
    ShowLocks();
    ShowButtonCheck();
    DialogHandler::Open();
}

void PopupOrDer::Close() {
    HideWithContainer();
    DialogHandler::Close();
}

void PopupOrDer::CheckCropAndBreedInit() {
    // A manager that was missing in onEnable is looked up again here, at use.
    if (crop == nullptr) crop = CropManager::Instance();
    if (breed == nullptr) breed = BreedManager::Instance();
}

void PopupOrDer::ShowNumberOfFood() {
    CheckCropAndBreedInit();
    if (crop == nullptr || breed == nullptr) return;
    for (size_t i = 0; i < OrderGoods::kCount; ++i) {
        engine::Text* label = labels[i].get();
        // Counter points at the live stock figure, the same one Check and DeleteMenu change.
        const int32_t* counter = OrderGoods::Counter(OrderGoods::All()[i].item, *crop, *breed);
        if (label != nullptr && counter != nullptr) label->text = std::to_string(*counter);
    }
}

int32_t PopupOrDer::UnlocksAt(ItemId good) const {
    // Without a GameManager the level counts as 0. A good of level 7 gives 7 to a player at level
    // 6, and 0 from level 7 on.
    const int32_t level = game != nullptr ? game->level : 0;
    return GoodUnlocks::LockedAt(good, level) ? GoodUnlocks::LevelOf(good) : 0;
}

void PopupOrDer::ShowLocks() {
    for (size_t i = 0; i < OrderGoods::kCount; ++i) {
        const bool locked = UnlocksAt(OrderGoods::All()[i].id) > 0;
        if (engine::Image* icon = icons[i].get()) icon->color = locked ? kLockedTint : engine::Color::white();
        if (engine::GameObject* lock = locks[i].get()) lock->setActive(locked);
    }
}

// The tile must be named as its good is in OrderGoods; for another name no bubble shows.
void PopupOrDer::ShowGood(const engine::GameObject& tile) {
    const OrderGoods::Good* good = OrderGoods::Find(tile.name());
    if (GoodTip* bubble = tip.get(); bubble != nullptr && good != nullptr)
        bubble->Show(good->id, tile, UnlocksAt(good->id));
}

// Reads the lock objects, not the level, so it tells what the last ShowLocks put on the board.
std::vector<std::string> PopupOrDer::LockedGoods() const {
    std::vector<std::string> locked;
    for (size_t i = 0; i < OrderGoods::kCount; ++i) {
        const engine::GameObject* lock = locks[i].get();
        if (lock != nullptr && lock->activeSelf()) locked.emplace_back(OrderGoods::All()[i].item);
    }
    return locked;
}

bool PopupOrDer::SendEnabled() const {
    const engine::Button* send = btnCheck.get();
    return send != nullptr && send->interactable;
}

std::string PopupOrDer::StateText() const {
    const engine::Text* t = txtState.get();
    return t != nullptr ? t->text : std::string();
}

void PopupOrDer::SetState(std::string_view key) {
    if (engine::Text* t = txtState.get()) t->text = key.empty() ? std::string() : Helper::GetText(key);
}

void PopupOrDer::ShowButtonCheck() {
    engine::Button* send = btnCheck.get();
    if (send == nullptr) return;
    // Slots fill from the first and are emptied together, so an empty first slot means an empty
    // order.
    const bool empty = txtState && nameFood[0].empty();
    send->interactable = !empty;
    if (auto* image = send->gameObject().getComponent<engine::Image>())
        image->color = engine::Color::white().withAlpha(empty ? 0.5F : 1.0F);
}

// Every refusal comes before the first change, so a refused pick leaves stock and totals as they
// were. The stock changes by `number` as given, while the order grows by exactly one unit; only -1
// keeps the two in balance.
void PopupOrDer::Check(std::string_view name, int32_t number) {
    CheckCropAndBreedInit();
    if (crop == nullptr || breed == nullptr || isDelete) return;
    // With 10 units picked, 10 > 9 refuses the eleventh.
    if (totalNumberVend > kMaxUnits - 1) {
        SetState(kExceedNumber);
        return;
    }
    const OrderGoods::Good* good = OrderGoods::Find(name);
    if (good == nullptr) return;
    int32_t* counter = OrderGoods::Counter(name, *crop, *breed);
    if (*counter < 1) {
        SetState(kNoItems);
        return;
    }
    // Tested here although Recive tests it too: by then the stock would already have changed.
    bool fits = false;
    for (const std::string& slot : nameFood)
        fits = fits || slot.empty() || slot == name;
    if (!fits) {
        SetState(kItemsExceedNumber);
        return;
    }
    engine::sat::addTo(*counter, number);
    engine::sat::addTo(totalGold, good->gold);
    engine::sat::addTo(totalExpenvice, good->experience);
    Recive(name);
}

void PopupOrDer::Recive(std::string_view name) {
    for (int i = 0; i < 3; ++i) {
        std::string& slot = nameFood[static_cast<size_t>(i)];
        // Takes the first slot that is free or already holds the good. With wheat, egg and a free
        // slot, another egg stops at index 1; as slots fill in order, no free one comes before a
        // match.
        if (!slot.empty() && slot != name) continue;
        slot = std::string(name);
        int32_t& units = numberFood[static_cast<size_t>(i)];
        units = engine::sat::add(units, 1);
        ChangedFood(name, i, units);
        SetState("");
        ShowButtonCheck();
        return;
    }
    SetState(kItemsExceedNumber);
}

engine::GameObject* PopupOrDer::Slot(int index) const {
    switch (index) {
        case 0:
            return Item1.get();
        case 1:
            return Item2.get();
        case 2:
            return Item3.get();
        default:
            return nullptr;
    }
}

void PopupOrDer::ShowSlot(int index, const std::string& sprite, const std::string& count) {
    engine::GameObject* slot = Slot(index);
    if (slot == nullptr) return;
    if (auto* image = slot->getComponent<engine::Image>()) image->sprite = sprite;
    // The count's text sits on the slot's first child.
    engine::GameObject* first = slot->child(0);
    if (auto* text = first != nullptr ? first->getComponent<engine::Text>() : nullptr) text->text = count;
}

void PopupOrDer::ChangedFood(std::string_view foodName, int tg, int32_t total) {
    ShowNumberOfFood();
    // Each call counts as one unit towards kMaxUnits, whatever `total` says.
    engine::sat::addTo(totalNumberVend, 1);
    ShowSlot(tg, sheetSprite(foodName), std::to_string(total));
}

// Forgets the picks without returning them; the caller must first have put them back or loaded
// them on the truck.
void PopupOrDer::EmptySlots() {
    const std::string empty = sheetSprite("Empty");
    for (int i = 0; i < 3; ++i) {
        nameFood[static_cast<size_t>(i)].clear();
        numberFood[static_cast<size_t>(i)] = 0;
        ShowSlot(i, empty, "");
    }
}

void PopupOrDer::DeleteMenu() {
    CheckCropAndBreedInit();
    totalNumberVend = 0;
    totalGold = 0;
    totalExpenvice = 0;
    // While this is set, Check takes no goods.
    isDelete = true;
    for (size_t i = 0; i < 3 && crop != nullptr && breed != nullptr; ++i) {
        if (nameFood[i].empty()) continue;
        // Three units of wheat and two of egg go back as +3 and +2, each to its own counter.
        if (int32_t* counter = OrderGoods::Counter(nameFood[i], *crop, *breed))
            engine::sat::addTo(*counter, numberFood[i]);
        nameFood[i].clear();
        numberFood[i] = 0;
        ShowNumberOfFood();
    }
    EmptySlots();
    ShowButtonCheck();
}

void PopupOrDer::WithGoodsInStores(const std::function<void()>& f) {
    CheckCropAndBreedInit();
    std::array<int32_t*, 3> counters{};
    std::array<int32_t, 3> added{};
    for (size_t i = 0; i < 3 && crop != nullptr && breed != nullptr; ++i) {
        if (nameFood[i].empty()) continue;
        counters[i] = OrderGoods::Counter(nameFood[i], *crop, *breed);
        if (counters[i] == nullptr) continue;
        const int32_t before = *counters[i];
        engine::sat::addTo(*counters[i], numberFood[i]);
        // Measured, not copied from numberFood, because the addition saturates: a counter 2 below
        // its limit takes 2 of 5 units, and taking off 5 afterwards would lose 3.
        added[i] = *counters[i] - before;
    }
    f();
    for (size_t i = 0; i < 3; ++i) {
        // Subtracting, rather than writing back the old figure, keeps whatever f() itself changed
        // in the stock.
        if (counters[i] != nullptr) *counters[i] -= added[i];
    }
}

void PopupOrDer::VenndItem() {
    CheckCropAndBreedInit();
    Car* car = Car::Instance();
    if (car == nullptr || nameFood[0].empty()) return;
    // One order at a time: a truck on the road, or one still holding a payment, would lose it.
    if (car->OnTrip() || car->goldVend > 0 || car->experience > 0) {
        SetState(kTruckAway);
        return;
    }
    // Payment and load are both on the truck before MoveCarItem sends it off.
    car->goldVend = totalGold;
    car->experience = totalExpenvice;
    std::vector<TruckLoad::Goods> goods;
    for (size_t i = 0; i < nameFood.size(); ++i)
        goods.push_back({nameFood[i], numberFood[i]});
    car->load = TruckLoad::Text(goods);
    car->MoveCarItem();
    // The goods now belong to the truck's load, so the order is wiped without returning them to
    // the stores, unlike in DeleteMenu.
    totalExpenvice = 0;
    totalNumberVend = 0;
    totalGold = 0;
    isDelete = true;
    EmptySlots();
    Close();
}

}  // namespace game
