/*
 * Opens the storage boards of the barn and the silo on a test farm and checks their tiles, their
 * upgrade and how they show a full store. Tiles are compared with the counters they are named
 * after. For an upgrade, three parts are ticked on the board, then a confirmation spends them and
 * enlarges the store. Ticks are held by the board and stock by the store, and the tests follow how
 * the two are kept in step when the board is reopened.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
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

// The scene must already exist when this is called. The same holds for siloBoard, so the tests
// build their farm first.
game::PopupBoardFoodItemStorage& barnBoard() {
    return *dynamic_cast<game::PopupBoardFoodItemStorage*>(
        game::GameScene::Instance()->popupBoardFoodItemStorage.get());
}

game::PopupBoardFoodPlantStorage& siloBoard() {
    return *dynamic_cast<game::PopupBoardFoodPlantStorage*>(
        game::GameScene::Instance()->popupBoardFoodPlantStorage.get());
}

// A set drops repeated names, so the sizes checked below count distinct tiles.
std::set<std::string> names(const std::vector<engine::Ref<engine::GameObject>>& tiles) {
    std::set<std::string> all;
    for (const auto& tile : tiles)
        all.insert(tile->name());
    return all;
}

// The child must exist and carry a Text. On a stored item's tile, child 0 is the amount; on an
// upgrade part, children 1 and 2 are the texts that change colour.
const engine::Text& child(const engine::Ref<engine::GameObject>& tile, size_t index) {
    return *tile->child(index)->getComponent<engine::Text>();
}

TEST(StoreBoards, EveryStoredItemHasATileButTheUpgradePartsAndFishFeed) {
    FarmFixture f("tiles");
    game::BreedManager& barn = *game::BreedManager::Instance();
    // These amounts are set before the boards open and looked for in the last tile of each, which
    // shows that the two goods have tiles and that these stand at the end.
    barn.xeng = 4;
    f.silo->numberCaPhe = 9;
    barn.ShowBreedBoard();
    const std::set<std::string> barnTiles = names(barnBoard().items);
    EXPECT_EQ(barnTiles.size(), 35U);
    for (const char* none : {"taca", "vandai", "bangkeo", "dinhoc"})
        EXPECT_FALSE(barnTiles.contains(none)) << none;
    for (const auto& tile : barnBoard().items) {
        // The tile's name serves as the key to the store's counter, so a tile must be named
        // exactly like the field it shows.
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
    game::BreedManager& barn = *game::BreedManager::Instance();
    barn.vandai = barn.bangkeo = barn.dinhoc = 1;
    game::PopupBoardFoodItemStorage& board = barnBoard();
    barn.ShowBreedBoard();
    board.OnUpgradeClick();
    EXPECT_EQ(child(board.itemScrew, 1).color, engine::Color::rgb(200, 52, 40));
    EXPECT_EQ(child(board.itemScrew, 2).color, engine::Color::black());
    // The second click must change nothing: the tick stays at 1 and does not count up or switch
    // off.
    board.OnScrewClick();
    board.OnScrewClick();
    EXPECT_EQ(board.dinhoc, 1);
    EXPECT_EQ(child(board.itemScrew, 2).text, "1");
    EXPECT_EQ(child(board.itemScrew, 1).color, engine::Color::rgb(46, 150, 52));
    EXPECT_EQ(child(board.itemScrew, 2).color, engine::Color::rgb(46, 150, 52));
    // Two of the three parts are ticked now, so the confirm button stays hidden until the third
    // click.
    board.OnBangadeClick();
    EXPECT_FALSE(board.btnCheck->gameObject().activeSelf());
    board.OnBigWooderClick();
    EXPECT_TRUE(board.btnCheck->gameObject().activeSelf());
    // Ticking takes nothing from the barn's own stock of the parts; the upgrade does.
    EXPECT_EQ(barn.dinhoc, 1);
}

// Both boards: a tick holds only for a part the store has, and the upgrade spends one of each.
TEST(StoreBoards, AnUpgradeNeedsOneOfEachPartAndSpendsThem) {
    FarmFixture f("parts");
    game::BreedManager& barn = *game::BreedManager::Instance();
    game::PopupBoardFoodItemStorage& b = barnBoard();
    game::PopupBoardFoodPlantStorage& s = siloBoard();
    // Holds what differs between the two boards, so that the same steps run on both. Index 0, 1 or
    // 2 must mean the same part in owned, ticks, tick and buttons; otherwise the checks would
    // compare different parts.
    struct Board {
        const char* name;
        std::function<void()> open;
        std::array<int32_t*, 3> owned;
        std::array<int32_t*, 3> ticks;
        std::array<std::function<void()>, 3> tick;
        std::array<engine::Button*, 3> buttons;
        std::function<void()> confirm;
        std::function<void()> quit;
        engine::Button* check;
        int32_t* room;
    };
    const Board boards[] = {
        {"barn",
         [&] { barn.ShowBreedBoard(); },
         {&barn.vandai, &barn.bangkeo, &barn.dinhoc},
         {&b.vandai, &b.bangkeo, &b.dinhoc},
         {[&] { b.OnBigWooderClick(); }, [&] { b.OnBangadeClick(); }, [&] { b.OnScrewClick(); }},
         {b.btnBigWooden.get(), b.btnBangade.get(), b.btnScrew.get()},
         [&] { b.OnCheckClick(); },
         [&] { b.OnQuitClick(); },
         b.btnCheck.get(),
         &barn.totalStorage},
        {"silo",
         [&] { f.silo->ShowBroadFoodStorage(); },
         {&f.silo->numberBulong, &f.silo->numberNail, &f.silo->numberSmallWooden},
         {&s.numberBulong, &s.numberNail, &s.numberSmallWooden},
         {[&] { s.OnBuyBullongClick(); }, [&] { s.OnBuyNailClick(); }, [&] { s.OnBuySmallWoodClick(); }},
         {s.btnBullong.get(), s.btnNail.get(), s.btnSmallWooden.get()},
         [&] { s.OnCheckClick(); },
         [&] { s.OnQuitClick(); },
         s.btnCheck.get(),
         &f.silo->numberStoreFood},
    };
    for (const Board& board : boards) {
        *board.owned[0] = 2;
        *board.owned[1] = 0;
        *board.owned[2] = 1;
        *board.room = 50;
        board.open();
        // All three are clicked, though the second is out of stock, so the click itself has to
        // refuse it.
        for (const auto& tick : board.tick)
            tick();
        // The part the store lacks stays unticked, its button faded and out of use.
        EXPECT_EQ(*board.ticks[1], 0) << board.name;
        EXPECT_FALSE(board.buttons[1]->interactable) << board.name;
        EXPECT_TRUE(board.buttons[0]->interactable) << board.name;
        EXPECT_FALSE(board.check->gameObject().activeSelf()) << board.name;
        // Confirming is called directly although its button is hidden. With a part missing it must
        // leave the room at 50.
        board.confirm();
        EXPECT_EQ(*board.room, 50) << board.name;
        *board.owned[1] = 1;  // a level's reward brings one
        // The board is closed and shown again so that it takes up the new stock and enables the
        // button.
        board.quit();
        board.open();
        EXPECT_TRUE(board.buttons[1]->interactable) << board.name;
        // One click completes the set, so the ticks on the other two parts must have survived
        // closing and reopening.
        board.tick[1]();
        EXPECT_TRUE(board.check->gameObject().activeSelf()) << board.name;
        board.confirm();
        // The upgrade adds 25 to 50 and takes one of each part: 2, 1 and 1 become 1, 0 and 0. The
        // ticks are cleared as well.
        EXPECT_EQ(*board.room, 75) << board.name;
        EXPECT_EQ(*board.owned[0], 1) << board.name;
        EXPECT_EQ(*board.owned[1], 0) << board.name;
        EXPECT_EQ(*board.owned[2], 0) << board.name;
        EXPECT_EQ(*board.ticks[0], 0) << board.name;
        // A part gone since it was ticked (sold on an order) is unticked when the board shows again.
        board.open();
        // One piece of the first part is left after the upgrade, so it can be ticked once more
        // before its stock is taken away.
        board.tick[0]();
        board.quit();
        *board.owned[0] = 0;
        board.open();
        EXPECT_EQ(*board.ticks[0], 0) << board.name;
        board.quit();
    }
}

TEST(StoreBoards, TheRoomGrowsBy25AndNeverPassesTheLargestNumber) {
    FarmFixture f("room");
    game::BreedManager& barn = *game::BreedManager::Instance();
    // Ten below the largest value, adding 25 would overflow the 32-bit number. The room must stop
    // at the maximum instead.
    barn.totalStorage = std::numeric_limits<int32_t>::max() - 10;
    barn.vandai = barn.bangkeo = barn.dinhoc = 1;
    barn.ShowBreedBoard();
    barnBoard().OnBigWooderClick();
    barnBoard().OnBangadeClick();
    barnBoard().OnScrewClick();
    barnBoard().CheckUpgrade();
    EXPECT_EQ(barn.totalStorage, std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(barnBoard().gameObject().activeInHierarchy());
    EXPECT_FALSE(f.ui->isLockUI);

    f.silo->numberStoreFood = 50;
    f.silo->ShowBroadFoodStorage();
    // The upgrade view shows the present room and the room after it, 50 and 75, before anything is
    // ticked or spent.
    siloBoard().OnUpgradeClick();
    EXPECT_EQ(siloBoard().labelBefor->text, "50");
    EXPECT_EQ(siloBoard().labelAfter->text, "75");
}

TEST(StoreBoards, AFullSiloOpensItsBoardWhenACropWillNotFit) {
    FarmFixture f("silo-full");
    f.silo->numberStoreFood = 10;
    // One place is left in the silo, too little for the harvest attempted below.
    f.silo->numberLuaMi = 9;
    f.plot(0).TrongCay("Wheat");
    // Moving the planting time back ripens the crop without waiting. The frame that follows lets
    // the farm take notice of it.
    f.crop(0, "Wheat").timeStart = f.crop(0, "Wheat").timeStart.addSeconds(-121);
    f.h.frames(1);
    // An object named Cut with a contact area plays the part of the harvesting tool, and the
    // contact is reported to the plot directly instead of through movement.
    engine::GameObject& cut = f.h.scene().createObject("Cut");
    f.plot(0).onTriggerEnter(cut.addComponent<engine::ContactArea>());
    EXPECT_TRUE(siloBoard().gameObject().activeInHierarchy());
    // The count is still 9, so the harvest was refused whole and not stored in part.
    EXPECT_EQ(siloBoard().totalandnumber->text, "9 / 10");
    EXPECT_TRUE(f.ui->isLockUI);
}

}  // namespace
