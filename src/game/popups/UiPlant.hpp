#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/common/Singleton.hpp"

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

    // The field that holds the entry of an item.
    struct Field {
        Entry UiPlant::*entry;
        std::string_view item;
    };
    static std::span<const Field> Fields();
    // The lockable entries: the seeds and recipes whose rows of the kind tables have an unlock level.
    struct Unlock {
        std::string_view item;
        int32_t level;
    };
    static const std::vector<Unlock>& Unlocks();

    // Every locked entry of the panel with the level that shows it.
    struct Locked {
        Entry entry;
        int32_t level;
    };
    std::vector<Locked> locked;
    // Takes the panel's entry of `item` as a locked one when the item has an unlock level.
    void Hold(std::string_view item, engine::GameObject& entry);

    // Shows every entry whose level has been reached; entries are never hidden here.
    void ShowItem(int32_t level);
};

}  // namespace game
