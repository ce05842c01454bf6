/*
 * Keeps the barn's stock as plain counters that one table ties to their items, so looking an item
 * up and adding up the total go through the same list. TotalFood runs on each update and refreshes
 * totalBreed and stateStorage, which HasRoomOrSayFull reads without counting again. A click on the
 * building opens the barn's board unless the interface or the touch guard holds it back.
 */
#include "game/economy/BreedManager.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

// A counter without a row here is neither found by Count nor given to the total, so a new field
// needs a row, and the array size has to grow with it.
const std::array<BreedManager::Counter, 39>& BreedManager::Counters() {
    using B = BreedManager;
    using I = ItemId;
    // Built on the first call and shared after that. The rows hold member pointers, not values, so
    // the table does not depend on an instance.
    static const std::array<Counter, 39> counters{{
        Counter::Of(I::Milk, &B::suabo),
        Counter::Of(I::Egg, &B::trungga),
        Counter::Of(I::Pork, &B::thitlon),
        Counter::Of(I::GoatMilk, &B::suade),
        Counter::Of(I::RabbitMeat, &B::thittho),
        Counter::Of(I::Fleece, &B::longcuu),
        Counter::Of(I::Fish, &B::ca),
        Counter::Of(I::ChickenFeed, &B::taga),
        Counter::Of(I::CowFeed, &B::tabo),
        Counter::Of(I::PigFeed, &B::talon),
        Counter::Of(I::GoatFeed, &B::tade),
        Counter::Of(I::RabbitFeed, &B::tatho),
        Counter::Of(I::SheepFeed, &B::tacuu),
        Counter::Of(I::FishFeed, &B::taca),
        Counter::Of(I::Molasses, &B::molasses),
        Counter::Of(I::WhiteSugar, &B::whitesugar),
        Counter::Of(I::BrownSugar, &B::brownsugar),
        Counter::Of(I::Cream, &B::cream),
        Counter::Of(I::Cheese, &B::cheese),
        Counter::Of(I::Butter, &B::butter),
        Counter::Of(I::Bread, &B::bread),
        Counter::Of(I::Wafers, &B::wafers),
        Counter::Of(I::Biscuit, &B::biscuit),
        Counter::Of(I::Smack, &B::smack),
        Counter::Of(I::Beanie, &B::beanie),
        Counter::Of(I::Sweater, &B::sweater),
        Counter::Of(I::Cake1, &B::cake1),
        Counter::Of(I::Cake2, &B::cake2),
        Counter::Of(I::Cake3, &B::cake3),
        Counter::Of(I::Popcorn1, &B::popcorn1),
        Counter::Of(I::Popcorn2, &B::popcorn2),
        Counter::Of(I::Saw, &B::cua),
        Counter::Of(I::Poleax, &B::riu),
        Counter::Of(I::Firework, &B::phaonho),
        Counter::Of(I::Gunpowder, &B::phaoto),
        Counter::Of(I::Shovel, &B::xeng),
        Counter::Of(I::BigPlank, &B::vandai),
        Counter::Of(I::Bandage, &B::bangkeo),
        Counter::Of(I::Screw, &B::dinhoc),
    }};
    return counters;
}

int32_t* BreedManager::Count(std::string_view item) {
    return Counter::Find(*this, Counters(), item);
}

int32_t* BreedManager::Count(ItemId item) {
    return Counter::Find(*this, Counters(), item);
}

// The comparison is strict: with a totalStorage of 50, a total of 49 leaves room and 50 does not.
void BreedManager::TotalFood() {
    totalBreed = Counter::Fill(*this, Counters());
    stateStorage = totalBreed < totalStorage;
}

void BreedManager::ShowBreedBoard() {
    if (gameScene != nullptr) gameScene->ShowBoardFoodItemStorage();
    UiControl::UnLockPlan();
}

// Answers from the last recount, so a change to a counter shows here after the next TotalFood.
bool BreedManager::HasRoomOrSayFull() {
    if (stateStorage) return true;
    ShowBreedBoard();
    if (gameScene != nullptr) gameScene->ShowNotifiSystem(Helper::GetText(kFull));
    return false;
}

void BreedManager::onMouseUpAsButton() {
    if (press_.OverUi(engine()) || !TouchGuard::StoresMayOpen(engine())) return;
    if (ui != nullptr) ui->ShowIsStack("Breed");
    ShowBreedBoard();
}

}  // namespace game
