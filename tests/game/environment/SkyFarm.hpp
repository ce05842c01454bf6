#pragma once

#include <string>

#include "engine/store/KeyValueStore.hpp"
#include "game/farm/UiControl.hpp"
#include "support/GameHarness.hpp"

namespace testing_support {

// A farm that a player has played before: restored from the store at level 3 with 2000 gold, its
// welcome long shown, so nothing but the day, the weather and the holidays opens on it.
inline void openPlayedFarm(GameHarness& h) {
    engine::KeyValueStore& store = h.engine().store();
    store.setInt("Level", 3);
    store.setInt("Gold", 2000);
    store.setInt("Ruby", 100);
    store.setInt("change_gold_save", 1);
    store.setInt("FIRST_PLAY", 1);
    store.save();
    h.farm();
}

}  // namespace testing_support
