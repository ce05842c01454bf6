/*
 * Keeps the silo's counters and whether another harvest fits. Counters links each item to its
 * field, and both Count and TotalFood work through that table. CreateNumberFoodPlant recounts
 * right after adding, so the total and the room flag are current for its caller without waiting
 * for the next update.
 */
#include "game/economy/CropManager.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Saturating.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

const std::array<CropManager::Counter, 15>& CropManager::Counters() {
    using C = CropManager;
    using I = ItemId;
    static const std::array<Counter, 15> counters{{
        Counter::Of(I::Wheat, &C::numberLuaMi),
        Counter::Of(I::Carrot, &C::numberCaRot),
        Counter::Of(I::Corn, &C::numberNgo),
        Counter::Of(I::Sugarcane, &C::numberMia),
        Counter::Of(I::Soybean, &C::numberDauTuong),
        Counter::Of(I::Lavender, &C::numberOaiHuong),
        Counter::Of(I::Apple, &C::numberTao),
        Counter::Of(I::Raspberry, &C::numberAnhDao),
        Counter::Of(I::Cocoa, &C::numberCaCao),
        Counter::Of(I::Blackberry, &C::numberManXoi),
        // A spare fruit counter that no harvest, order or board changes.
        {"numberPhucBon", "", "phucbon", &C::numberPhucBon, true},
        Counter::Of(I::Coffee, &C::numberCaPhe),
        Counter::Of(I::Bolt, &C::numberBulong),
        Counter::Of(I::Nail, &C::numberNail),
        Counter::Of(I::SmallPlank, &C::numberSmallWooden),
    }};
    return counters;
}

int32_t* CropManager::Count(std::string_view item) {
    return Counter::Find(*this, Counters(), item);
}

int32_t* CropManager::Count(ItemId item) {
    return Counter::Find(*this, Counters(), item);
}

// With numberStoreFood at 50, a total of 47 still has room (47 < 48) and 48 does not.
void CropManager::TotalFood() {
    totalFood = Counter::Fill(*this, Counters());
    // Room for a harvest of two means at least three free places.
    stateStoreFood = totalFood < engine::sat::sub(numberStoreFood, 2);
}

// Does not close the action panel itself, as the barn's ShowBreedBoard does.
void CropManager::ShowBroadFoodStorage() {
    if (gameScene != nullptr) gameScene->ShowBoardFoodPlantStorage();
}

void CropManager::CreateNumberFoodPlant(std::string_view nameFood) {
    // The dereference relies on the item of each crop in CropKinds having a row in Counters; for
    // an item without one, Count has no counter to return.
    if (const CropKind* crop = CropKinds::Find(nameFood)) engine::sat::addTo(*Count(crop->item), kPerHarvest);
    TotalFood();
}

void CropManager::onMouseUpAsButton() {
    if (press_.OverUi(engine()) || !TouchGuard::StoresMayOpen(engine())) return;
    if (ui != nullptr) ui->ShowIsStack("Crop");
    ShowBroadFoodStorage();
}

}  // namespace game
