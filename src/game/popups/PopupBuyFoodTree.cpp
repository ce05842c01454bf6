#include "game/popups/PopupBuyFoodTree.hpp"

#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/ItemStock.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/LoadSpriteManager.hpp"

namespace game {
namespace {

// What the barn takes from this popup (the silo takes the crops): the animals' feeds, the clearing
// tools and the animals' products, but for the fish, which is its own product.
bool barnDelivers(ItemId item) {
    for (const AnimalKind& a : AnimalKinds::All()) {
        if (item == a.feed || (item == a.product && !a.givesItself())) return true;
    }
    return ObstacleKinds::IsTool(item);
}

bool offered(std::optional<ItemId> item, int32_t number) {
    return number > 0 && item && PopupBuyFoodTree::Delivers(*item);
}

}  // namespace

bool PopupBuyFoodTree::Delivers(ItemId item) {
    return CropKinds::Find(item) != nullptr || barnDelivers(item);
}

void PopupBuyFoodTree::start() {
    EventListener::AddEvent(btnBuy.get(), [this] { OnBuyClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
    if (instance_.get() == nullptr) instance_ = this;
}

void PopupBuyFoodTree::onEnable() {
    crop = CropManager::Instance();
    breed = BreedManager::Instance();
    gameScene = BaseScene::Instance();
    game = GameManager::Instance();
    loadSprite = LoadSpriteManager::Instance();
}

void PopupBuyFoodTree::SelectFood(std::optional<ItemId> foodN1, int32_t number1, std::optional<ItemId> foodN2,
                                  int32_t number2) {
    // An item that is not offered leaves its place to the next one.
    std::vector<std::pair<std::optional<ItemId>, int32_t>> items;
    if (offered(foodN1, number1)) items.emplace_back(foodN1, number1);
    if (offered(foodN2, number2)) items.emplace_back(foodN2, number2);
    items.resize(2, {std::nullopt, 0});
    nameFood1 = items[0].first;
    numberFood1 = items[0].second;
    nameFood2 = items[1].first;
    numberFood2 = items[1].second;
    price = engine::sat::add(numberFood1, numberFood2);
    ShowFood(imgFood1.get(), txtFood1.get(), nameFood1, numberFood1);
    ShowFood(imgFood2.get(), txtFood2.get(), nameFood2, numberFood2);
    if (engine::Text* t = txtPrice.get()) t->text = std::to_string(price);
    if (engine::Button* buy = btnBuy.get()) buy->interactable = price > 0;
}

void PopupBuyFoodTree::ShowFood(engine::Image* image, engine::Text* text, std::optional<ItemId> item,
                                int32_t number) {
    if (text != nullptr) text->text = item ? std::to_string(number) : std::string();
    if (image == nullptr) return;
    image->gameObject().setActive(item.has_value());
    if (!item) return;
    // The sprite cache comes with the lobby; a farm opened without it still shows the item's icon.
    image->sprite = loadSprite != nullptr ? loadSprite->getSpriteLoaded(ItemKinds::NameOf(*item), kSheet)
                                          : FarmItems::Icon(*item);
}

void PopupBuyFoodTree::Open() {
    DialogHandler::Open();
}

void PopupBuyFoodTree::Close() {
    Finish();
    DialogHandler::Close();
}

void PopupBuyFoodTree::BuyFood() {
    // A selection with nothing in it is not for sale.
    if (price <= 0 || game == nullptr) return;
    if (game->ruby < price) {
        if (gameScene != nullptr) gameScene->ShowBuyRuby();
        return;
    }
    if (nameFood1) AddFood(*nameFood1, numberFood1);
    if (nameFood2) AddFood(*nameFood2, numberFood2);
    // Paid in rubies: the book has what was bought, and no gold.
    if (nameFood1) FarmJournal::Note(JournalKind::Purchase, *nameFood1, numberFood1, 0, 0);
    if (nameFood2) FarmJournal::Note(JournalKind::Purchase, *nameFood2, numberFood2, 0, 0);
    engine::sat::subFrom(game->ruby, price);
    Close();
}

void PopupBuyFoodTree::AddFood(ItemId item, int32_t number) {
    if (number <= 0 || !Delivers(item)) return;
    if (int32_t* counter = ItemStock::Of(item, crop, breed)) engine::sat::addTo(*counter, number);
}

}  // namespace game
