#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/catalogue/ItemId.hpp"

namespace game {

// What the farm screen's popups do beyond opening and closing, each wired by the builder to its popup:
// the screen's named operations call these and know the popups only as popups (DialogHandler).
struct PopupActions {
    // The gifts of the level just reached, given at once, and the five lines its board tells (none for a
    // level without gifts, nor for the new game's level 0); then the board that shows them.
    std::function<std::optional<std::array<std::string, 5>>(int32_t level)> reward;
    std::function<void(int32_t level, const std::array<std::string, 5>& lines)> showReward;
    // What a new level brings to the action panel's menus and the shop's cards.
    std::function<void(int32_t level)> levelUnlocks;
    // The missing-items popup's selection: what an action lacks.
    std::function<void(ItemId foodN1, int32_t number1, std::optional<ItemId> foodN2, int32_t number2)>
        selectMissing;
    // The buy-a-slot board's confirm: one more queue slot for the machine it was opened for.
    std::function<void()> buyQueueSlot;
    // The system notice's words; showing them opens it.
    std::function<void(const std::string& message)> notice;
    // Opens the light switches on the farm's lights.
    std::function<void()> lightSwitches;
};

}  // namespace game
