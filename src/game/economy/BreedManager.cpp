#include "game/economy/BreedManager.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

const std::array<BreedManager::Counter, 39>& BreedManager::Counters() {
    using B = BreedManager;
    static const std::array<Counter, 39> counters{{
        {"suabo", "Dairy Cow", "suabo", &B::suabo, true},
        {"trungga", "Egg", "trungga", &B::trungga, true},
        {"thitlon", "Pork", "thitlon", &B::thitlon, true},
        {"suade", "Goat Milk", "suade", &B::suade, true},
        {"thittho", "Rabbit Meat", "thittho", &B::thittho, true},
        {"longcuu", "Fleece", "longcuu", &B::longcuu, true},
        {"ca", "Fish", "ca", &B::ca, true},
        {"taga", "Chicken Feed", "taga", &B::taga, true},
        {"tabo", "Cow Feed", "tabo", &B::tabo, true},
        {"talon", "Pig Feed", "talon", &B::talon, true},
        {"tade", "Goat Feed", "tade", &B::tade, true},
        {"tatho", "Rabbit Feed", "tatho", &B::tatho, true},
        {"tacuu", "Sheep Feed", "tacuu", &B::tacuu, true},
        {"taca", "Fish Feed", "taca", &B::taca, false},
        {"molasses", "Molasses", "molasses", &B::molasses, true},
        {"whitesugar", "White Sugar", "whitesugar", &B::whitesugar, true},
        {"brownsugar", "Brown Sugar", "brownsugar", &B::brownsugar, true},
        {"cream", "Cream", "cream", &B::cream, true},
        {"cheese", "Cheese", "cheese", &B::cheese, true},
        {"butter", "Butter", "butter", &B::butter, true},
        {"bread", "Bread", "bread", &B::bread, true},
        {"wafers", "Wafers", "wafers", &B::wafers, true},
        {"biscuit", "Biscuit", "biscuit", &B::biscuit, true, "bicuit"},
        {"smack", "Smack", "smacke", &B::smack, true},
        {"beanie", "Beanie", "beanie", &B::beanie, true},
        {"sweater", "Sweater", "sweater", &B::sweater, true},
        {"cake1", "Cake 1", "cake1", &B::cake1, true},
        {"cake2", "Cake 2", "cake2", &B::cake2, true},
        {"cake3", "Cake 3", "cake3", &B::cake3, true},
        {"popcorn1", "Popcorn 1", "popcorn1", &B::popcorn1, true},
        {"popcorn2", "Popcorn 2", "popcorn2", &B::popcorn2, true},
        {"cua", "Saw", "cua", &B::cua, true},
        {"riu", "Poleax", "riu", &B::riu, true},
        {"phaonho", "Firework", "phaonho", &B::phaonho, true},
        {"phaoto", "Gunpowder", "phaoto", &B::phaoto, true},
        {"xeng", "Shovel", "xeng", &B::xeng, true},
        {"vandai", "Big Wooden", "vandai", &B::vandai, false},
        {"bangkeo", "Bandage", "bangkeo", &B::bangkeo, false},
        {"dinhoc", "Screw", "dinhoc", &B::dinhoc, false},
    }};
    return counters;
}

int32_t* BreedManager::Count(std::string_view item) {
    return Counter::Find(*this, Counters(), item);
}

void BreedManager::TotalFood() {
    totalBreed = Counter::Fill(*this, Counters());
    stateStorage = totalBreed < totalStorage;
}

void BreedManager::ShowBreedBoard() {
    if (BaseScene* scene = BaseScene::Instance()) scene->ShowBoardFoodItemStorage();
    UiControl::UnLockPlan();
}

bool BreedManager::HasRoomOrSayFull() {
    if (stateStorage) return true;
    ShowBreedBoard();
    if (BaseScene* scene = BaseScene::Instance()) scene->ShowNotifiSystem(std::string(kFull));
    return false;
}

void BreedManager::start() {
    game = GameManager::Instance();
    ui = UiControl::Instance();
}

void BreedManager::onMouseUpAsButton() {
    if (press_.OverUi(engine()) || !TouchGuard::StoresMayOpen(engine())) return;
    if (ui != nullptr) ui->ShowIsStack("Breed");
    ShowBreedBoard();
}

}  // namespace game
