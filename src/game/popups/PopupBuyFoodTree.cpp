#include "game/popups/PopupBuyFoodTree.hpp"

#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/LoadSpriteManager.hpp"

namespace game {
namespace {

// What the barn takes from this popup (the silo takes the crops): the animals' feeds, the clearing
// tools and the animals' products, but for the fish, which is its own product.
bool barnDelivers(std::string_view name) {
    for (const AnimalKind& a : AnimalKinds::All()) {
        if (name == a.feed || (name == a.product && a.product != a.animal)) return true;
    }
    return FarmItems::IndexOf(ObstacleKinds::Tools(), name) >= 0;
}

bool offered(std::string_view name, int32_t number) {
    return number > 0 && name != PopupBuyFoodTree::kNone && PopupBuyFoodTree::Delivers(name);
}

}  // namespace

bool PopupBuyFoodTree::Delivers(std::string_view name) {
    return FarmItems::IsCrop(name) || barnDelivers(name);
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

void PopupBuyFoodTree::SelectFood(const std::string& foodN1, int32_t number1, const std::string& foodN2,
                                  int32_t number2) {
    // An item that is not offered leaves its place to the next one.
    std::vector<std::pair<std::string, int32_t>> items;
    if (offered(foodN1, number1)) items.emplace_back(foodN1, number1);
    if (offered(foodN2, number2)) items.emplace_back(foodN2, number2);
    items.resize(2, {std::string(kNone), 0});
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

void PopupBuyFoodTree::ShowFood(engine::Image* image, engine::Text* text, const std::string& name,
                                int32_t number) {
    const bool shown = name != kNone;
    if (text != nullptr) text->text = shown ? std::to_string(number) : std::string();
    if (image == nullptr) return;
    image->gameObject().setActive(shown);
    if (!shown) return;
    // The sprite cache comes with the lobby; a farm opened without it still shows the item's icon.
    image->sprite = loadSprite != nullptr ? loadSprite->getSpriteLoaded(name, kSheet) : FarmItems::Icon(name);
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
    AddFood(nameFood1, numberFood1);
    if (nameFood2 != kNone) AddFood(nameFood2, numberFood2);
    engine::sat::subFrom(game->ruby, price);
    Close();
}

int32_t* PopupBuyFoodTree::CounterOf(std::string_view name) const {
    if (FarmItems::IsCrop(name)) return crop != nullptr ? crop->Count(name) : nullptr;
    if (barnDelivers(name)) return breed != nullptr ? breed->Count(name) : nullptr;
    return nullptr;
}

void PopupBuyFoodTree::AddFood(std::string_view name, int32_t number) {
    if (number <= 0) return;
    if (int32_t* counter = CounterOf(name)) engine::sat::addTo(*counter, number);
}

}  // namespace game
