#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine/physics/ContactArea.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/popups/PopupBoardFoodItemStorage.hpp"
#include "game/popups/PopupBoardFoodPlantStorage.hpp"
#include "game/screens/GameScene.hpp"
#include "support/FarmFixture.hpp"

namespace {

using testing_support::FarmFixture;

game::PopupBoardFoodItemStorage& barnBoard() {
    return *dynamic_cast<game::PopupBoardFoodItemStorage*>(
        game::GameScene::Instance()->popupBoardFoodItemStorage.get());
}

game::PopupBoardFoodPlantStorage& siloBoard() {
    return *dynamic_cast<game::PopupBoardFoodPlantStorage*>(
        game::GameScene::Instance()->popupBoardFoodPlantStorage.get());
}

std::set<std::string> names(const std::vector<engine::Ref<engine::GameObject>>& tiles) {
    std::set<std::string> all;
    for (const auto& tile : tiles)
        all.insert(tile->name());
    return all;
}

const engine::Text& child(const engine::Ref<engine::GameObject>& tile, size_t index) {
    return *tile->child(index)->getComponent<engine::Text>();
}

TEST(StoreBoards, EveryStoredItemHasATileButTheUpgradePartsAndFishFeed) {
    FarmFixture f("tiles");
    game::BreedManager& barn = *game::BreedManager::Instance();
    barn.xeng = 4;
    f.silo->numberCaPhe = 9;
    barn.ShowBreedBoard();
    const std::set<std::string> barnTiles = names(barnBoard().items);
    EXPECT_EQ(barnTiles.size(), 35U);
    for (const char* none : {"taca", "vandai", "bangkeo", "dinhoc"})
        EXPECT_FALSE(barnTiles.contains(none)) << none;
    for (const auto& tile : barnBoard().items) {
        const int32_t* stored =
            game::BreedManager::Counter::OfField(barn, game::BreedManager::Counters(), tile->name());
        EXPECT_EQ(child(tile, 0).text, std::to_string(*stored)) << tile->name();
    }
    EXPECT_EQ(child(barnBoard().items.back(), 0).text, "4");
    barnBoard().Close();

    f.silo->ShowBroadFoodStorage();
    const std::set<std::string> siloTiles = names(siloBoard().crops);
    EXPECT_EQ(siloTiles.size(), 11U);
    for (const char* none : {"numberPhucBon", "numberBulong", "numberNail", "numberSmallWooden"})
        EXPECT_FALSE(siloTiles.contains(none)) << none;
    for (const auto& tile : siloBoard().crops) {
        const int32_t* stored =
            game::CropManager::Counter::OfField(*f.silo, game::CropManager::Counters(), tile->name());
        EXPECT_EQ(child(tile, 0).text, std::to_string(*stored)) << tile->name();
    }
    EXPECT_EQ(child(siloBoard().crops.back(), 0).text, "9");
}

TEST(StoreBoards, ATickTurnsItsPartGreenOnceAndTheThirdShowsTheConfirmButton) {
    FarmFixture f("ticks");
    game::PopupBoardFoodItemStorage& board = barnBoard();
    game::BreedManager::Instance()->ShowBreedBoard();
    board.OnUpgradeClick();
    EXPECT_EQ(child(board.itemScrew, 1).color, engine::Color::rgb(200, 52, 40));
    EXPECT_EQ(child(board.itemScrew, 2).color, engine::Color::black());
    board.OnScrewClick();
    board.OnScrewClick();
    EXPECT_EQ(board.dinhoc, 1);
    EXPECT_EQ(child(board.itemScrew, 2).text, "1");
    EXPECT_EQ(child(board.itemScrew, 1).color, engine::Color::rgb(46, 150, 52));
    EXPECT_EQ(child(board.itemScrew, 2).color, engine::Color::rgb(46, 150, 52));
    board.OnBangadeClick();
    EXPECT_FALSE(board.btnCheck->gameObject().activeSelf());
    board.OnBigWooderClick();
    EXPECT_TRUE(board.btnCheck->gameObject().activeSelf());
    // Ticking takes nothing from the barn's own stock of the parts.
    EXPECT_EQ(game::BreedManager::Instance()->dinhoc, 0);
}

TEST(StoreBoards, TheRoomGrowsBy25AndNeverPassesTheLargestNumber) {
    FarmFixture f("room");
    game::BreedManager& barn = *game::BreedManager::Instance();
    barn.totalStorage = std::numeric_limits<int32_t>::max() - 10;
    barn.ShowBreedBoard();
    barnBoard().CheckUpgrade();
    EXPECT_EQ(barn.totalStorage, std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(barnBoard().gameObject().activeInHierarchy());
    EXPECT_FALSE(f.ui->isLockUI);

    f.silo->numberStoreFood = 50;
    f.silo->ShowBroadFoodStorage();
    siloBoard().OnUpgradeClick();
    EXPECT_EQ(siloBoard().labelBefor->text, "50");
    EXPECT_EQ(siloBoard().labelAfter->text, "75");
    siloBoard().OnCheckClick();
    EXPECT_EQ(f.silo->numberStoreFood, 75);
}

TEST(StoreBoards, AFullSiloOpensItsBoardWhenACropWillNotFit) {
    FarmFixture f("silo-full");
    f.silo->numberStoreFood = 10;
    f.silo->numberLuaMi = 9;
    f.plot(0).TrongCay("Wheat");
    f.crop(0, "Wheat").timeStart = f.crop(0, "Wheat").timeStart.addSeconds(-121);
    f.h.frames(1);
    engine::GameObject& cut = f.h.scene().createObject("Cut");
    f.plot(0).onTriggerEnter(cut.addComponent<engine::ContactArea>());
    EXPECT_TRUE(siloBoard().gameObject().activeInHierarchy());
    EXPECT_EQ(siloBoard().totalandnumber->text, "9 / 10");
    EXPECT_TRUE(f.ui->isLockUI);
}

}  // namespace
