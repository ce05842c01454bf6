#include "game/economy/CropManager.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Saturating.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

const std::array<CropManager::Counter, 15>& CropManager::Counters() {
    using C = CropManager;
    static const std::array<Counter, 15> counters{{
        {"numberLuaMi", "Wheat", "luami", &C::numberLuaMi, true},
        {"numberCaRot", "Carrot", "carrot", &C::numberCaRot, true, "carot"},
        {"numberNgo", "Corn", "ngo", &C::numberNgo, true},
        {"numberMia", "Sugarcane", "mia", &C::numberMia, true},
        {"numberDauTuong", "Soybean", "dautuong", &C::numberDauTuong, true},
        {"numberOaiHuong", "Lavender", "oaihuong", &C::numberOaiHuong, true},
        {"numberTao", "AppleTree", "tao", &C::numberTao, true},
        {"numberAnhDao", "RaspbenyTree", "anhdao", &C::numberAnhDao, true},
        {"numberCaCao", "CocoaTree", "cacao", &C::numberCaCao, true},
        {"numberManXoi", "BlacbenyTree", "mamxoi", &C::numberManXoi, true},
        // A spare fruit counter that no harvest, order or board changes.
        {"numberPhucBon", "", "phucbon", &C::numberPhucBon, true},
        {"numberCaPhe", "CoffeeTree", "caphe", &C::numberCaPhe, true, "cafe"},
        {"numberBulong", "Bulong", "bulong", &C::numberBulong, false},
        {"numberNail", "Nail", "nail", &C::numberNail, false},
        {"numberSmallWooden", "Small Wooden", "smallwooden", &C::numberSmallWooden, false},
    }};
    return counters;
}

int32_t* CropManager::Count(std::string_view item) {
    return Counter::Find(*this, Counters(), item);
}

void CropManager::TotalFood() {
    totalFood = Counter::Fill(*this, Counters());
    // Room for a harvest of two means at least three free places.
    stateStoreFood = totalFood < engine::sat::sub(numberStoreFood, 2);
}

void CropManager::ShowBroadFoodStorage() {
    if (BaseScene* scene = BaseScene::Instance()) scene->ShowBoardFoodPlantStorage();
}

void CropManager::CreateNumberFoodPlant(std::string_view nameFood) {
    if (FarmItems::IsCrop(nameFood)) engine::sat::addTo(*Count(nameFood), 2);
    TotalFood();
}

void CropManager::start() {
    game = GameManager::Instance();
    ui = UiControl::Instance();
    gameScene = BaseScene::Instance();
}

void CropManager::onMouseUpAsButton() {
    if (press_.OverUi(engine()) || !TouchGuard::StoresMayOpen(engine())) return;
    if (ui != nullptr) ui->ShowIsStack("Crop");
    ShowBroadFoodStorage();
}

}  // namespace game
