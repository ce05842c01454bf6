/*
 * Shows menu entries from one table that pairs each field with the level it needs. ShowItem walks
 * the whole table on every call, so a jump of several levels leaves no entry out.
 */
#include "game/farm/UiPlant.hpp"

#include <array>

#include "engine/core/GameObject.hpp"

namespace game {

std::span<const UiPlant::Unlock> UiPlant::Unlocks() {
    using U = UiPlant;
    // The fields are held as pointers to members, so one static table serves the object that
    // ShowItem runs on.
    static const std::array<Unlock, 22> unlocks{{
        {&U::corn, "Corn", 2},
        {&U::soybean, "Soybean", 5},
        {&U::suggar, "Sugarcane", 6},
        {&U::feedCow, "Cow Feed", 7},
        {&U::wafers, "Wafers", 8},
        {&U::carrot, "Carrot", 9},
        {&U::feedPig, "Pig Feed", 10},
        {&U::feedFish, "Fish Feed", 10},
        {&U::cheese, "Cheese", 11},
        {&U::whiteSugar, "White Sugar", 13},
        {&U::biscuit, "Biscuit", 14},
        {&U::feedRabbit, "Rabbit Feed", 15},
        {&U::beanie, "Beanie", 17},
        {&U::brownSugar, "Brown Sugar", 17},
        {&U::cake2, "Cake 2", 18},
        {&U::butter, "Butter", 19},
        {&U::feedSheep, "Sheep Feed", 21},
        {&U::oaihuong, "Lavender", 21},
        {&U::feedGoat, "Goat Feed", 26},
        {&U::popcorn2, "Popcorn 2", 27},
        {&U::cake3, "Cake 3", 28},
        {&U::sweather, "Sweater", 31},
    }};
    return unlocks;
}

void UiPlant::ShowItem(int32_t level) {
    for (const Unlock& u : Unlocks()) {
        engine::GameObject* entry = (this->*u.entry).get();
        // At level 7 this shows corn, soybean, sugarcane and cow feed (2, 5, 6 and 7), while
        // wafers (8) stay as they are. An entry that was not set is skipped.
        if (entry != nullptr && level >= u.level) entry->setActive(true);
    }
}

}  // namespace game
