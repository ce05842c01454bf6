/*
 * Checks how farm obstacles react to dragged tools: which tool clears which obstacle, what is used
 * up, what is offered when the tool is lacking, and what the clearing leaves behind. Most tests
 * build a tool by hand and pass its contact area straight to onTriggerEnter, while one goes
 * through a real tap and drag. Tool stocks live in BreedManager and are set through count() before
 * the contact. Effects, sounds and the leftover are then followed by stepping frames or shifting
 * the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/farm/Item.hpp"
#include "game/farm/ItemHavoc.hpp"
#include "game/farm/ObjectHome.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "game/popups/PopupBuyFoodTree.hpp"
#include "game/screens/GameScene.hpp"
#include "support/FarmFixture.hpp"

namespace {

using testing_support::FarmFixture;

engine::GameObject& obstacles(FarmFixture& f) {
    return *game::FarmObjects::Pool(f.h.engine(), game::FarmObjects::PoolKind::Obstacles);
}

// The first obstacle of a kind still standing.
game::ObjectHome& standing(FarmFixture& f, std::string_view kind) {
    // Cleared obstacles stay in the pool as inactive children, so both the name and the active
    // flag have to match.
    for (engine::GameObject* o : obstacles(f).children()) {
        if (o->name() == kind && o->activeSelf()) return *o->getComponent<game::ObjectHome>();
    }
    // The failure is recorded and the first child returned, so the caller still gets a valid
    // reference and the test runs on to its end.
    ADD_FAILURE() << "no " << kind << " stands";
    return *obstacles(f).child(0)->getComponent<game::ObjectHome>();
}

// A dragged tool, as the action panel's entry makes it.
engine::ContactArea& tool(FarmFixture& f, const std::string& name) {
    // No position is set, because the tests hand the returned area to the obstacle themselves.
    engine::GameObject& o = f.h.scene().createObject(name);
    o.addComponent<game::Item>();
    return o.addComponent<engine::ContactArea>();
}

// Returns a reference into the manager's own stock, so a test can assign to it as well as read it.
// The tool must be one that the manager counts, since the pointer is dereferenced unchecked.
int32_t& count(game::ItemId tool) {
    return *game::BreedManager::Instance()->Count(tool);
}

int32_t& count(std::string_view toolName) {
    return *game::BreedManager::Instance()->Count(toolName);
}

TEST(Obstacles, EachToolClearsOnlyTheObstaclesItIsFor) {
    FarmFixture f("tools");
    for (const game::ItemId t : game::ObstacleKinds::Tools())
        count(t) = 5;
    for (const game::ObstacleKind& kind : game::ObstacleKinds::All()) {
        for (const game::ItemId t : game::ObstacleKinds::Tools()) {
            // Looked up again for each tool, because the matching tool takes the obstacle away.
            // Unless that tool comes last, the kind needs another obstacle standing for the tools
            // after it.
            game::ObjectHome& home = standing(f, kind.obstacle);
            // Each contact ends the drag and destroys the tool, so every pair gets a new one.
            engine::ContactArea& dragged = tool(f, std::string(game::ItemKinds::NameOf(t)));
            home.onTriggerEnter(dragged);
            const bool clears = kind.tool == t;
            EXPECT_EQ(home.gameObject().activeSelf(), !clears)
                << kind.obstacle << " and " << game::ItemKinds::NameOf(t);
            EXPECT_EQ(count(t), clears ? 4 : 5) << kind.obstacle << " and " << game::ItemKinds::NameOf(t);
            // Used or not, the tool's drag ends at the first obstacle it reaches.
            EXPECT_TRUE(dragged.gameObject().destroyRequested())
                << kind.obstacle << " and " << game::ItemKinds::NameOf(t);
            // Back to 5, so that the next obstacle kind starts from the same stock and a single
            // use again reads as 4.
            count(t) = 5;
        }
    }
    // Anything else dragged over an obstacle leaves it alone.
    engine::ContactArea& seed = tool(f, "Wheat");
    standing(f, "TreeBig").onTriggerEnter(seed);
    EXPECT_FALSE(seed.gameObject().destroyRequested());
}

TEST(Obstacles, OneToolThatReachesTwoObstaclesInOneFrameClearsOne) {
    FarmFixture f("one-use");
    // With 3 in stock, one use leaves 2, while a saw that worked on both trees would leave 1.
    count("Saw") = 3;
    // Two big trees on one spot in sight: the saw dragged there touches both in the same frame.
    engine::GameObject& first = *obstacles(f).child(0);
    engine::GameObject& second = *obstacles(f).child(1);
    first.transform().setLocalPosition({3, -1, 0});
    second.transform().setLocalPosition({3, -1, 0});
    ASSERT_TRUE(f.h.tap("obstacle:0"));
    ASSERT_EQ(f.h.state()["panel"]["entries"], nlohmann::json::array({"Saw"}));
    f.drag({"panel:Saw", "@3,-1"});
    // Exactly one tree may be gone; which of the two is touched first does not matter.
    EXPECT_NE(first.activeSelf(), second.activeSelf());
    EXPECT_EQ(count("Saw"), 2);
}

TEST(Obstacles, AMissingToolIsOfferedByItsOwnName) {
    FarmFixture f("missing");
    // With both at 0 the popup would open whichever of the two were looked up, so the name it
    // offers tells them apart.
    count("Firework") = 0;
    count("Gunpowder") = 0;
    game::ObjectHome& stone = standing(f, "StoneSmall");
    engine::ContactArea& firework = tool(f, "Firework");
    stone.onTriggerEnter(firework);
    EXPECT_TRUE(stone.gameObject().activeSelf());
    EXPECT_TRUE(firework.gameObject().destroyRequested());
    const auto* popup =
        dynamic_cast<const game::PopupBuyFoodTree*>(game::GameScene::Instance()->popupBuyFoodTree.get());
    ASSERT_TRUE(popup->gameObject().activeInHierarchy());
    // Not the name of the clearing effect ("Gunpowder"), which would sell the wrong tool.
    EXPECT_EQ(popup->nameFood1, game::ItemId::Firework);
    EXPECT_EQ(popup->price, 1);
    // A failed attempt must not push the stock below zero.
    EXPECT_EQ(count("Firework"), 0);
}

TEST(Obstacles, TheLeftoverLiesOutsideThePoolAndHidesAfterFiveMinutes) {
    FarmFixture f("leftover");
    count("Saw") = 1;
    game::ObjectHome& tree = standing(f, "TreeBig");
    engine::GameObject* piece = tree.leftover.get();
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(piece->activeInHierarchy());
    // Taken before the clearing: the piece becomes visible under another parent, so the number of
    // pool children must not change.
    const size_t pool = obstacles(f).childCount();
    tree.onTriggerEnter(tool(f, "Saw"));
    EXPECT_TRUE(piece->activeInHierarchy());
    EXPECT_EQ(piece->parent()->name(), game::ObjectHome::kLeftovers);
    EXPECT_EQ(obstacles(f).childCount(), pool);

    // The effect plays where the tree stood and is gone after 2.2 s.
    f.h.frames(1);
    EXPECT_EQ(f.h.scene().findObjectsOfType<game::ItemHavoc>().size(), 1U);
    f.h.seconds(2.3);
    EXPECT_TRUE(f.h.scene().findObjectsOfType<game::ItemHavoc>().empty());

    // The 2.3 s and the frames already played count too: 296 more brings the age to a little over
    // 298 s, still under 300. The next shift of 2 takes it just past five minutes.
    f.h.clock().shift(299 - 3);
    f.h.frames(1);
    EXPECT_TRUE(piece->activeInHierarchy());
    f.h.clock().shift(2);
    f.h.frames(1);
    EXPECT_FALSE(piece->activeInHierarchy());

    // The save keeps one flag an obstacle, and none for the piece.
    f.h.quit();
    // The restart builds the game anew, so from here on only the number saved in pool is used, not
    // the earlier references.
    f.h.start();
    size_t keys = 0;
    for (const auto& [key, value] : f.h.engine().store().values())
        keys += key.starts_with("Objecthavoc") ? 1 : 0;
    EXPECT_EQ(keys, pool);
    // The first big tree is the pool's first child, hence index 0; a cleared obstacle is stored as
    // "False".
    EXPECT_EQ(f.h.engine().store().getString("Objecthavoc0"), "False");
}

TEST(Obstacles, AClearedObstacleBurstsIntoPiecesWithItsSound) {
    struct Case {
        const char* obstacle;
        const char* tool;
        const char* sound;
    };
    const Case cases[] = {
        {"TreeBig", "Saw", "ClearWood"},
        {"StoneBig", "Gunpowder", "ClearStone"},
        {"Pond", "Shovel", "ClearEarth"},
    };
    for (const Case& c : cases) {
        // A fixture of its own for each case keeps the scene to a single effect and the stock to a
        // single tool.
        FarmFixture f(std::string("burst") + c.obstacle);
        count(c.tool) = 1;
        standing(f, c.obstacle).onTriggerEnter(tool(f, c.tool));
        f.h.frames(1);
        const auto effects = f.h.scene().findObjectsOfType<game::ItemHavoc>();
        ASSERT_EQ(effects.size(), 1U) << c.obstacle;
        const game::ItemHavoc& havoc = *effects.front();
        const size_t before = f.h.engine().audio().timesPlayed(c.sound);
        // The tool works first; the obstacle bursts as it goes, and its pieces fly all round.
        f.h.seconds(havoc.burstAt - 0.1);
        EXPECT_FALSE(havoc.burst) << c.obstacle;
        EXPECT_EQ(f.h.engine().audio().timesPlayed(c.sound), before) << c.obstacle;
        f.h.seconds(0.2);
        EXPECT_TRUE(havoc.burst) << c.obstacle;
        EXPECT_EQ(f.h.engine().audio().timesPlayed(c.sound), before + 1) << c.obstacle;
        // Without this, an effect with no pieces would pass the loop below unchecked.
        ASSERT_FALSE(havoc.pieces.empty()) << c.obstacle;
        for (const auto& piece : havoc.pieces) {
            EXPECT_TRUE(piece->playing) << c.obstacle;
            EXPECT_FLOAT_EQ(piece->spreadDegrees, 360.0F) << c.obstacle;
        }
    }
}

}  // namespace
