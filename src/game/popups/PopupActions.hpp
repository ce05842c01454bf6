#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// What the farm screen's popups do beyond opening and closing, each wired by the builder to its popup:
// the screen's named operations call these and know the popups only as popups (DialogHandler).
struct PopupActions {
    // The reward board's lines and gifts for the level just reached.
    std::function<void(int32_t level)> reward;
    // What a new level brings to the action panel's menus and the shop's cards.
    std::function<void(int32_t level)> levelUnlocks;
    // The missing-items popup's selection: what sowing or feeding lacks.
    std::function<void(const std::string& foodN1, int32_t number1, const std::string& foodN2,
                       int32_t number2)>
        selectMissing;
    // The buy-a-slot board's confirm: one more queue slot for the machine it was opened for.
    std::function<void()> buyQueueSlot;
    // The system notice's words; showing them opens it.
    std::function<void(const std::string& message)> notice;
    // Opens the light switches on the farm's lights.
    std::function<void()> lightSwitches;
};

}  // namespace game
