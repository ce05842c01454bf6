/*
 * Checks the sentence built for a ready timeline entry, kind by kind. It needs only a bare engine
 * with a few named objects, because the line is made from the entry's kind, product, count and
 * object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "game/common/Helper.hpp"
#include "game/farm/FarmTimeline.hpp"
#include "game/farm/TimelineEntry.hpp"
#include "support/EngineHarness.hpp"

// What the desktop is told of a ready thing of the farm, in the game's English.
namespace {

TEST(ReadyLine, EachReadyThingSaysWhatIsReadyAndWhere) {
    testing_support::EngineHarness h;
    game::Helper::Reset();
    engine::GameObject& tree = h.scene().createObject("AppleTree");
    engine::GameObject& coop = h.scene().createObject("ChickenCoop");
    engine::GameObject& hen = h.scene().createObject("Chicken");
    // The line for an animal names its pen, which is the parent of the entry's object, so the hen
    // has to sit inside the coop.
    hen.setParent(&coop);
    engine::GameObject& mill = h.scene().createObject("FeedMill");
    struct Case {
        const char* kind;
        const char* product;
        int32_t count;
        engine::GameObject* object;
        const char* line;
    };
    // A count above 1 changes the wording by kind: a plot line puts the number on the plots, a
    // tree or animal line puts it before the product.
    const Case cases[] = {
        {"truck", "Gold", 1, nullptr, "The truck is back with the payment"},
        {"plot", "Wheat", 1, nullptr, "Wheat is ready on 1 plot"},
        {"plot", "Wheat", 3, nullptr, "Wheat is ready on 3 plots"},
        {"tree", "Apple", 1, &tree, "Apple is ready on the apple tree"},
        {"tree", "Apple", 2, &tree, "2 Apple are ready on the apple tree"},
        // The pen's whole name in small letters, as the line reads it.
        {"animal", "Egg", 1, &hen, "Egg is ready in the chicken coop"},
        {"animal", "Egg", 2, &hen, "2 Egg are ready in the chicken coop"},
        {"machine", "Chicken Feed", 1, &mill, "Chicken Feed is ready at the feed mill"},
    };
    for (const Case& c : cases) {
        game::TimelineEntry entry;
        entry.kind = c.kind;
        entry.product = c.product;
        entry.count = c.count;
        entry.ready = true;
        // Truck and plot entries keep an empty reference, and their lines name no object.
        if (c.object != nullptr) entry.object = engine::Ref<engine::GameObject>(*c.object);
        EXPECT_EQ(game::FarmTimeline::ReadyLine(entry), c.line) << c.kind << " " << c.count;
    }
}

}  // namespace
