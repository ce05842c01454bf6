#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "game/ui/Singleton.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Unlocks the action panel's menu entries by the player's level. Entries not held here (wheat and the
// first product of each machine) are always there.
class UiPlant final : public Singleton<UiPlant> {
public:
    using Entry = engine::Ref<engine::GameObject>;

    Entry corn;
    Entry suggar;
    Entry carrot;
    Entry soybean;
    Entry oaihuong;
    Entry feedCow;
    Entry feedPig;
    Entry feedFish;
    Entry feedRabbit;
    Entry feedSheep;
    Entry feedGoat;
    Entry whiteSugar;
    Entry brownSugar;
    Entry cheese;
    Entry butter;
    Entry beanie;
    Entry sweather;
    Entry wafers;
    Entry biscuit;
    Entry cake2;
    Entry cake3;
    Entry popcorn2;

    // One lockable entry: the field that holds it, the item it stands for, the level that shows it.
    struct Unlock {
        Entry UiPlant::*entry;
        std::string_view item;
        int32_t level;
    };
    static std::span<const Unlock> Unlocks();

    // Shows every entry whose level has been reached; entries are never hidden here.
    void ShowItem(int32_t level);
};

}  // namespace game
