/*
 * Checks the shop from card to farm: which cards are locked or sold out, what a drag from a card
 * buys, and what a refused drop leaves behind. A purchase opens a tab, drags a card long enough
 * for a carried copy to appear, and lets go at a target; the results are read from the pool
 * object, the gold, the owned count and the notice. Most tests start with 5000 gold, so a price
 * shows up as the difference from that. Limits are raised by hand where a test needs them, which
 * leaves the level or the place as the one thing that can refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/popups/BuyItem.hpp"
#include "game/shop/CarriedCopy.hpp"
#include "support/ShopFixture.hpp"

namespace {

using Pool = game::FarmObjects::PoolKind;
using testing_support::ShopFixture;

// The button is dereferenced unchecked, so the kind must be one the shop has a card for.
bool locked(const ShopFixture& f, const char* kind) {
    return game::PopupShop::Locked(*f.shop().ButtonOf(kind));
}

TEST(Shop, CardsUnlockWithTheLevelAndStayUnlocked) {
    ShopFixture f("unlocks", 1);
    f.openShop();
    struct Case {
        int level;
        const char* kind;
        bool locked;
    };
    // In rising levels: unlocking is never undone.
    const std::vector<Case> cases{
        {1, "Patch", false},   {1, "ChickenCoop", true}, {1, "Pamilion", false},   {2, "ChickenCoop", false},
        {2, "Chicken", false}, {2, "FeedMill", false},   {2, "Bakery", true},      {5, "Bakery", false},
        {9, "Fish", true},     {10, "Fish", false},      {14, "AppleTree", true},  {15, "AppleTree", false},
        {26, "GoatPen", true}, {27, "GoatPen", false},   {30, "CoffeeTree", true}, {31, "CoffeeTree", false},
    };
    // One shop is refreshed through all the cases, so their order matters: a lower level listed
    // after a higher one would find its cards already unlocked. Pairs such as Fish at 9 and 10 pin
    // the exact level.
    for (const Case& c : cases) {
        f.shop().ItemBar(c.level);
        EXPECT_EQ(locked(f, c.kind), c.locked) << c.kind << " at level " << c.level;
    }
    // CoffeeTree opened at level 31 in the loop, and going back to level 2 must not lock it again.
    f.shop().ItemBar(2);
    EXPECT_FALSE(locked(f, "CoffeeTree"));
    // The tree tab and the decorations show no counts; the pens count against their limits.
    EXPECT_EQ(game::PopupShop::NumberText(*f.shop().ButtonOf("AppleTree")), "");
    EXPECT_EQ(game::PopupShop::NumberText(*f.shop().ButtonOf("Patch")), "6/6");
}

TEST(Shop, ALevelReachedWhileTheShopIsOpenUnlocksAtOnce) {
    ShopFixture f("levelup", 1);
    f.openShop();
    ASSERT_TRUE(locked(f, "ChickenCoop"));
    // Experience equal to the needed amount is already enough for the next level; it need not be
    // exceeded.
    f.progress->experience = f.progress->hasExperienced;
    f.progress->CheckLevel();
    EXPECT_EQ(f.progress->level, 2);
    EXPECT_FALSE(locked(f, "ChickenCoop"));
    // The counts are refreshed together with the locks: level 2 allows one coop and five chickens,
    // none of them owned yet.
    EXPECT_EQ(game::PopupShop::NumberText(*f.shop().ButtonOf("ChickenCoop")), "0/1");
    EXPECT_EQ(game::PopupShop::NumberText(*f.shop().ButtonOf("Chicken")), "0/5");
}

TEST(Shop, OpeningTheShopClosesTheActionPanel) {
    ShopFixture f("panel");
    ASSERT_TRUE(f.h.tap("plot:0"));
    ASSERT_EQ(f.h.state()["panel"]["shown"], nlohmann::json::array({"dat"}));
    f.openShop();
    // The shop takes the place of the plot's panel, so the two are not shown together.
    EXPECT_EQ(f.h.state()["panel"]["shown"], nlohmann::json::array());
    ASSERT_TRUE(f.h.tap("ui:PopupShop/btnQuit"));
    EXPECT_FALSE(f.ui->isCheckUI);
}

TEST(Shop, AFarmLeftForTheLobbyLeavesNoShopBehind) {
    ShopFixture f("lobby");
    f.openShop();
    ASSERT_NE(game::PopupShop::Instance(), nullptr);
    // Leaving with the shop still open is the point here: its instance has to go with the scene
    // instead of lingering as a dangling pointer.
    f.h.engine().scenes().loadNow("Menu");
    f.h.frames(2);
    EXPECT_EQ(game::PopupShop::Instance(), nullptr);
    f.h.farm();
    f.h.seconds(2);
    // The new farm's level-up refreshes a shop only once it has one.
    game::GameManager* progress = game::GameManager::Instance();
    progress->experience = progress->hasExperienced;
    progress->CheckLevel();
    EXPECT_EQ(game::PopupShop::Instance(), nullptr);
}

TEST(Shop, EveryPressCountsItsOwnDelay) {
    ShopFixture f("delay");
    f.purchase("Sunflower", "@10,3", "btnTrangTri");
    ASSERT_TRUE(f.child(Pool::Decorations, 0).activeSelf());
    // The flower costs 50 of the 5000. The same 4950 is expected again below, after the drag that
    // buys nothing.
    EXPECT_EQ(f.progress->gold, 4950);
    // A second drag on the same card that lets go within the delay only scrolls.
    f.openShop("btnTrangTri");
    // Twelve frames stay within the delay, whereas the drags of 30 and 40 frames in other tests
    // are long enough to carry a copy. If the first purchase's waiting time were kept, this short
    // drag would buy too.
    f.slowMove("ui:PopupShop/Sunflower", "@12,3", 12);
    EXPECT_EQ(game::CarriedCopy::Current(), nullptr);
    f.letGo();
    EXPECT_FALSE(f.child(Pool::Decorations, 1).activeSelf());
    EXPECT_EQ(f.progress->gold, 4950);
    EXPECT_FALSE(f.ui->isCheckUI);
}

TEST(Shop, ARefusedDropCostsNothingSaysWhatIsInTheWayAndLeavesTheFarmAnswering) {
    const std::vector<std::pair<const char*, const char*>> drops{
        {"barn", "No room here: the Barn is in the way"},
        {"plot:0", "No room here: the Plot is in the way"},
        {"obstacle:StoneSmall", "No room here: the Small Stone is in the way"},
        // Let go over the interface, the copy never reached the farm.
        {"ui:btnShop", "There is no room for it here"},
    };
    for (const auto& [where, notice] : drops) {
        // The first letter of the target keeps the fixture names apart: refusedb, refusedp,
        // refusedo and refusedu. A new case that begins with one of these letters would share a
        // name with another.
        ShopFixture f(std::string("refused") + where[0]);
        // With one mill allowed, the refusal can come only from the place and not from the limit.
        f.allow("FeedMill", 1);
        f.purchase("FeedMill", where, "btnMachine");
        EXPECT_EQ(f.h.state()["ui"]["notice"], notice) << where;
        EXPECT_FALSE(f.child(Pool::Machines, 0).activeSelf()) << where;
        EXPECT_EQ(f.progress->gold, 5000) << where;
        EXPECT_EQ(f.owned("FeedMill"), 0) << where;
        EXPECT_EQ(game::CarriedCopy::Current(), nullptr) << where;
        EXPECT_FALSE(f.ui->isCheckUI) << where;
        // Nothing opened under the copy, and the farm answers a tap.
        EXPECT_FALSE(f.ui->isLockUI) << where;
        // The tap goes to a plot that none of the drops aimed at. The flag was false just before,
        // so finding it true shows that the farm took this tap.
        ASSERT_TRUE(f.h.tap("plot:1"));
        EXPECT_TRUE(f.ui->isCheckUI) << where;
    }
}

TEST(Shop, ACopyLetGoAfterAPopupHasOpenedGoesBack) {
    ShopFixture f("popup");
    f.allow("FeedMill", 1);
    f.openShop("btnMachine");
    // Forty frames are enough for the copy to appear, and the press is still down when the popup
    // opens.
    f.slowMove("ui:PopupShop/FeedMill", "@10,3", 40);
    ASSERT_NE(game::CarriedCopy::Current(), nullptr);
    // The back key asks whether to leave the farm while the copy is carried.
    game::GameScene::Instance()->EventPause();
    // The place at 10,3 is free, as other tests build there, so it is the open popup that sends
    // the copy back.
    f.letGo();
    EXPECT_FALSE(f.child(Pool::Machines, 0).activeSelf());
    EXPECT_EQ(f.progress->gold, 5000);
    EXPECT_EQ(f.owned("FeedMill"), 0);
    EXPECT_EQ(game::CarriedCopy::Current(), nullptr);
    EXPECT_FALSE(f.ui->isCheckUI);
}

// Pens 0 and 1 are the coop and the cow pen. The chicken is tried on the wrong pen, on open
// ground, in the coop, and on top of a chicken already living there.
TEST(Shop, AnimalsGoOnlyIntoAPenOfTheirKind) {
    ShopFixture f("animals", 7);
    f.allow("ChickenCoop", 1);
    f.allow("CowPen", 1);
    f.allow("Chicken", 5);
    f.purchase("ChickenCoop", "@10,3", "btnChuong");
    f.purchase("CowPen", "@10,-1", "btnChuong");
    ASSERT_TRUE(f.child(Pool::Pens, 0).activeSelf());
    ASSERT_TRUE(f.child(Pool::Pens, 1).activeSelf());
    // Noted after both pens are paid for, so that later differences hold the price of chickens
    // alone.
    const int gold = f.progress->gold;
    f.purchase("Chicken", "pen:1", "btnAnimal");
    EXPECT_EQ(f.h.state()["ui"]["notice"], "The Chicken goes into a Chicken Coop");
    f.purchase("Chicken", "@14,-6", "btnAnimal");
    // One check covers both refused drops, the one in the cow pen and the one outside any pen.
    EXPECT_EQ(f.progress->gold, gold);
    EXPECT_EQ(f.owned("Chicken"), 0);
    f.purchase("Chicken", "pen:0", "btnAnimal");
    EXPECT_TRUE(f.child(Pool::Pens, 0).child(0)->activeSelf());
    // Let go on the first chicken, the copy touches it as well as the coop: the coop takes it.
    f.purchase("Chicken", "animal:0:0", "btnAnimal");
    EXPECT_TRUE(f.child(Pool::Pens, 0).child(1)->activeSelf());
    EXPECT_EQ(f.owned("Chicken"), 2);
    // Two chickens were taken, 280 together; the two refused ones added nothing.
    EXPECT_EQ(f.progress->gold, gold - 280);
}

TEST(Shop, ABoughtFishSwimsInThePond) {
    ShopFixture f("fish", 10);
    f.allow("Fish", 5);
    // The fish's card is the last of its page: a quick drag scrolls it into sight.
    f.openShop("btnAnimal");
    // A quick drag between two cards scrolls the page instead of buying, so it must not change the
    // gold counted below.
    f.drag({"ui:PopupShop/Sheep", "ui:PopupShop/Pig"});
    f.purchase("Fish", "pen:6", "btnAnimal");
    EXPECT_TRUE(f.child(Pool::Pens, 6).child(0)->activeSelf());
    // One purchase fills one place: the pond's second fish stays hidden.
    EXPECT_FALSE(f.child(Pool::Pens, 6).child(1)->activeSelf());
    EXPECT_EQ(f.owned("Fish"), 1);
    // The fish costs 600, from 5000 down to 4400.
    EXPECT_EQ(f.progress->gold, 4400);
}

TEST(Shop, ACardThatCannotBeBoughtSaysWhyAndShakesAtATapOrADrag) {
    struct Case {
        const char* kind;
        const char* tab;
        int owned;
        const char* notice;
    };
    const std::vector<Case> cases{
        {"CowPen", "btnChuong", 0, "Unlocks at level 7"},
        {"AppleTree", "btnTree", 0, "Unlocks at level 15"},
        // The plots' allowance grows at level 8; nothing more of a coop ever comes.
        {"Patch", "btnChuong", 6, "Sold out: more from level 8"},
        {"ChickenCoop", "btnChuong", 1, "Sold out"},
    };
    for (const Case& c : cases) {
        for (const bool dragged : {false, true}) {
            // The kind and the letter d or t give each of the ten runs a fixture name of its own.
            ShopFixture f(std::string("refusal") + c.kind + (dragged ? "d" : "t"));
            if (c.owned > 0) {
                f.allow(c.kind, c.owned);
                const game::ShopEntry* entry = game::ShopCatalogue::Find(c.kind);
                // Writes the owned count directly, without buying, so the gold stays at 5000. The
                // key needs both the group and the limit of the catalogue entry, and the count set
                // here equals the allowance, which makes the card sold out.
                f.buy->Number({entry->group(), entry->offer.limit}) = c.owned;
            }
            f.openShop(c.tab);
            engine::GameObject& card = *f.shop().ButtonOf(c.kind);
            // The resting place is noted before the card is touched, since the shake moves it
            // sideways.
            const float rest = card.getComponent<engine::RectTransform>()->anchoredPosition.x;
            if (dragged) {
                f.slowMove("ui:PopupShop/" + std::string(c.kind), "@10,3", 40);
            } else {
                ASSERT_TRUE(f.h.tap("ui:PopupShop/" + std::string(c.kind)));
                // Six frames lead into the middle of the shake, where the card must be away from
                // its resting place.
                f.h.frames(6);
            }
            EXPECT_EQ(f.h.state()["ui"]["notice"], c.notice) << c.kind << (dragged ? " dragged" : " tapped");
            // Only the tap is sampled at a known moment of the shake. After a drag, just the
            // return to rest is checked.
            if (!dragged) {
                EXPECT_NE(card.getComponent<engine::RectTransform>()->anchoredPosition.x, rest) << c.kind;
            }
            EXPECT_EQ(game::CarriedCopy::Current(), nullptr) << c.kind;
            // A tap has already released the pointer; a drag has not.
            if (dragged) f.letGo();
            f.h.seconds(game::BuyItem::kShakeSeconds);
            // Compared exactly: the shake has to put the card back on its starting value, or
            // repeated refusals would let it drift.
            EXPECT_EQ(card.getComponent<engine::RectTransform>()->anchoredPosition.x, rest) << c.kind;
            EXPECT_TRUE(f.shop().gameObject().activeInHierarchy()) << c.kind;
            EXPECT_EQ(f.progress->gold, 5000) << c.kind;
        }
    }
}

TEST(Shop, EveryKindAtItsAllowanceShowsSoldOutUnlessALockCoversIt) {
    ShopFixture f("soldout", 2);
    f.openShop();
    // Looks the card up at every call, so it can still be used after the shop has been closed and
    // opened again.
    const auto soldOut = [&f](const char* kind) {
        return game::PopupShop::SoldOutShown(*f.shop().ButtonOf(kind));
    };
    // A new farm owns its six plots of six, and may own one coop it has not bought.
    EXPECT_TRUE(soldOut("Patch"));
    EXPECT_FALSE(soldOut("ChickenCoop"));
    // The cow pen is allowed none yet, but its lock says more.
    EXPECT_FALSE(soldOut("CowPen"));
    f.purchase("ChickenCoop", "@10,3", "btnChuong");
    // The purchase closed the shop, so it is opened again to show the new count.
    f.openShop();
    EXPECT_TRUE(soldOut("ChickenCoop"));
    // A level that lets the player own more plots takes their ribbon off.
    f.allow("Patch", 12);
    // The allowance is now 12 with six plots owned, and refreshing the cards for level 8 has to
    // take that in.
    f.shop().ItemBar(8);
    EXPECT_FALSE(soldOut("Patch"));
}

// No allowance is set here, so the lock is all that stands between the drag and a purchase: the
// player is at level 2 and the tree opens at 15.
TEST(Shop, ALockedCardSellsNothingEvenWithoutALimit) {
    ShopFixture f("lockedtree", 2);
    f.purchase("AppleTree", "@10,3", "btnTree");
    EXPECT_FALSE(f.child(Pool::Trees, 0).activeSelf());
    EXPECT_EQ(f.progress->gold, 5000);
    EXPECT_EQ(game::CarriedCopy::Current(), nullptr);
}

TEST(Shop, APlacedObjectIsDrawnInFrontOfWhatStandsBehindIt) {
    ShopFixture f("order");
    f.h.tap("@4,-1");
    const int barn =
        game::BreedManager::Instance()->gameObject().getComponent<engine::SpriteRenderer>()->sortingOrder;
    f.purchase("Sunflower", "@-4.6,1.0", "btnTrangTri");
    f.purchase("Sunflower", "@-4.6,6.2", "btnTrangTri");
    // Reads the order when called, after both flowers are placed, and not when it is defined.
    const auto order = [&](size_t i) {
        return f.child(Pool::Decorations, i).getComponent<engine::SpriteRenderer>()->sortingOrder;
    };
    ASSERT_TRUE(f.child(Pool::Decorations, 1).activeSelf());
    // The flower at y 1.0 stands lower than the barn and is drawn over it; the one at y 6.2 stands
    // higher and is drawn under it.
    EXPECT_GT(order(0), barn);
    EXPECT_LT(order(1), barn);
}

}  // namespace
