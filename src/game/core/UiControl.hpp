#pragma once

#include <string_view>

#include "game/ui/Singleton.hpp"

namespace game {

class GameManager;

// The UI state of the farm screen: whether a popup is open (which blocks touches on the farm) and
// whether a farm interaction is in progress; it also starts a new game.
class UiControl final : public Singleton<UiControl> {
public:
    bool isCheckUI = false;
    GameManager* game = nullptr;
    bool isLockUI = false;

    // Opening any board but the action panel itself closes the action panel.
    void ShowIsStack(std::string_view stack);
    // Closes the shop after a purchase.
    void MoveDownTabBar();
    void TheFirstInGame();
    // Closes the action panel, if there is one.
    static void UnLockPlan();

    void Awake() override;
    void start() override;

    static constexpr double kNewGameDelay = 1.5;
};

}  // namespace game
