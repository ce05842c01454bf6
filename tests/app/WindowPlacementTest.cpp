/*
 * Checks how a window's place is read from a store, changed by the command line for one run, and
 * worked out again when the window closes. No window is opened: Opening and Kept are given places
 * and return the resulting one.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.hpp"
#include "app/WindowPlacement.hpp"
#include "engine/store/MemoryStore.hpp"

namespace {

using app::WindowPlacement;
using Place = WindowPlacement::Place;

TEST(WindowPlacement, TheStoreKeepsItAndWhatIsUnusableIsTheFallbacks) {
    engine::MemoryStore store;
    const Place fallback{1280, 720, std::nullopt, std::nullopt, false};
    EXPECT_EQ(WindowPlacement::Read(store, fallback), fallback);
    const Place left{1000, 640, -20, 35, true};
    WindowPlacement::Write(store, left);
    EXPECT_EQ(WindowPlacement::Read(store, fallback), left);
    // A size no window may have, or half a place, is not used.
    store.setInt("WindowWidth", 100000);
    store.deleteKey("WindowY");
    // Size and position fall back as pairs: the stored height 640 goes with the bad width and x
    // -20 with the missing y, while the full-screen flag stays true.
    EXPECT_EQ(WindowPlacement::Read(store, fallback), (Place{1280, 720, std::nullopt, std::nullopt, true}));
}

TEST(WindowPlacement, TheCommandLineOpensTheWindowForItsRunOnly) {
    const Place kept{1000, 640, 10, 20, false};
    app::Options options;
    EXPECT_EQ(WindowPlacement::Opening(kept, options), kept);
    options.width = 800;
    options.height = 600;
    options.sizeGiven = true;
    options.fullscreen = true;
    EXPECT_EQ(WindowPlacement::Opening(kept, options), (Place{800, 600, 10, 20, true}));

    // A field that is the same at closing as at opening keeps its remembered value. With 800 by
    // 600 given and x moved from 10 to 30, the result is 1000 by 640 at 30, 20. A position missing
    // at closing leaves the remembered one.
    struct Case {
        const char* what;
        Place opened;
        Place closed;
        Place remembered;
    };
    const Case cases[] = {
        {"nothing changed", kept, kept, kept},
        {"moved and resized", kept, {900, 500, 40, 50, false}, {900, 500, 40, 50, false}},
        {"full screen by the player", kept, {1000, 640, 10, 20, true}, {1000, 640, 10, 20, true}},
        {"--size and --fullscreen alone",
         {800, 600, 10, 20, true},
         {800, 600, 30, 20, true},
         {1000, 640, 30, 20, false}},
        {"left full screen under --fullscreen",
         {800, 600, 10, 20, true},
         {800, 600, 10, 20, false},
         {1000, 640, 10, 20, false}},
        {"never placed", kept, {1000, 640, std::nullopt, std::nullopt, false}, kept},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::Kept(kept, c.opened, c.closed), c.remembered) << c.what;
}

}  // namespace
