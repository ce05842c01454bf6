#pragma once

#include <cstdint>
#include <string_view>

#include "game/common/Singleton.hpp"

namespace game {

class ActionPanel;
class BaseScene;
class GameManager;

// The UI state of the farm screen: whether a popup is open (which blocks touches on the farm) and
// whether a farm interaction is in progress; it also starts a new game.
class UiControl final : public Singleton<UiControl> {
  public:
    bool isCheckUI = false;
    GameManager* game = nullptr;
    // The screen whose shop a purchase closes.
    BaseScene* screen = nullptr;
    // True while a popup is open: each open popup holds one lock, and the farm is unlocked only when
    // the last of them closes.
    bool isLockUI = false;
    // True while the level's reward board shows: the farm and its stores wait for it.
    static inline bool isShowReward = false;

    // A popup's Open and Close.
    void AddLock();
    void RemoveLock();
    [[nodiscard]] int32_t Locks() const { return locks_; }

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

  private:
    int32_t locks_ = 0;
};

}  // namespace game
