#pragma once

#include <optional>

#include "engine/time/DateTime.hpp"
#include "game/common/Singleton.hpp"
#include "game/farm/AwayReport.hpp"

namespace game {

class GameScene;
class PopupWelcomeBack;

// Greets a farm opened after a while away: once the restore is done it works out, from the farm's own
// timers, what became ready since the farm was last saved, and has the welcome back board shown in
// its turn, after a level's board and the holiday question. The player can turn it off (kSettingKey).
class WelcomeBack final : public Singleton<WelcomeBack> {
  public:
    // Updates of the farm screen before the report is worked out.
    static constexpr int kSettleFrames = 3;
    // "False" turns the welcome back off.
    static constexpr const char* kSettingKey = "WelcomeBack";

    GameScene* screen = nullptr;
    PopupWelcomeBack* board = nullptr;
    // What the farm had to tell as it was opened (empty when nothing).
    AwayReport report;

    void update() override;
    // Works the report out now and, when there is something to tell, asks for the board.
    void Check();

  protected:
    void Awake() override;

  private:
    // The last save before this visit, read before the visit saves anything.
    std::optional<engine::DateTime> savedAt_;
    bool on_ = true;
    // Updates so far, until the report is worked out; -1 after.
    int frames_ = 0;
};

}  // namespace game
