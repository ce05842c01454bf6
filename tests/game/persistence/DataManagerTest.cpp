/*
 * Checks that the calendar flags read zero in a new store, and that one flag set to 1 comes back
 * after a quit and a restart while the two others read there stay at zero.
 */
#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.hpp"
#include "game/records/DataManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

TEST(CalendarFlags, StartAtZeroAndSurviveARestart) {
    GameHarness h("flags");
    for (std::string_view key : game::DataManager::kKeys)
        EXPECT_EQ(h.engine().store().getInt(key), 0) << key;
    EXPECT_EQ(game::DataManager::GetEventNoel(), 0);
    game::DataManager::SaveEventNoel(1);
    h.quit();  // nothing else saves on the splash screen: the flag was written through
    h.start();
    EXPECT_EQ(game::DataManager::GetEventNoel(), 1);
    EXPECT_EQ(game::DataManager::GetEventNewYear(), 0);
    EXPECT_EQ(game::DataManager::IsFirstPlay(), 0);
    EXPECT_EQ(h.state()["events"]["25-12"], 1);
}

}  // namespace
