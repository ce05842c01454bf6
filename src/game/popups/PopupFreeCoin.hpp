#pragma once

#include <string>

#include "engine/core/Ref.hpp"
#include "engine/time/DateTime.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The free coins: a chest that pays 15 gold and 5 rubies once a calendar day, two rewarded videos
// (their reward comes later, from the host), and a share button. The day's claim is kept in the
// store under the day's date ("MM/dd/yyyy") followed by "freeCoinSignIn", and committed with the coins
// it gave. Only the buttons of the channels the host has show; without any, the chest stands alone on
// a narrower board.
class PopupFreeCoin final : public MovingDialog {
  public:
    PopupFreeCoin() : MovingDialog(Style::ShortSlide) {}

    static constexpr int32_t kGold = 15;
    static constexpr int32_t kRuby = 5;
    static constexpr const char* kKeySuffix = "freeCoinSignIn";
    static constexpr const char* kStarTween = "star_free";
    static constexpr const char* kRewardNotice = "free_coin_reward";
    static constexpr const char* kRefusalNotice = "free_coin_once";
    static constexpr const char* kShareNotice = "function_is_growing";
    // The board's width, and where the chest's column stands, with and without the column of videos.
    static constexpr float kWide = 600.0F;
    static constexpr float kNarrow = 340.0F;
    static constexpr float kChestX = -140.0F;

    engine::Ref<engine::Button> btnFreeGold;
    engine::Ref<engine::Button> btnWatchVideoVungLe;
    engine::Ref<engine::Button> btnWatchRewardVideo;
    engine::Ref<engine::Button> btnShareFace;
    engine::Ref<engine::Button> btnQuit;
    std::string sprFullCoin = "ui:ChestFull";
    std::string sprClose = "ui:ChestClosed";
    std::string sprOpenEmtry = "ui:ChestOpen";
    engine::Ref<engine::GameObject> star;
    // The chest with its star and texts; beside it the videos and sharing, and within that what a
    // video pays.
    engine::Ref<engine::GameObject> chestColumn;
    engine::Ref<engine::GameObject> offerColumn;
    engine::Ref<engine::GameObject> videoPay;
    // The day the chest counts for: set when the popup is made, and again at each showing and each tap.
    std::string theDate;
    bool isCheckFreeCoin = false;

    void OnFreeCoinClick();
    void OnWatchVideoVungLeClick();
    void OnWatchAdmodRewardVideoClick();
    void OnShareFaceClick();
    void OnQuitClick();
    // Reads today's claim and sets the chest's look.
    void CheckFree();
    void Open() override;
    void Finish();

    // "12/24/2026".
    [[nodiscard]] static std::string DateText(engine::DateTime day);
    [[nodiscard]] static std::string SignInKey(engine::DateTime day) { return DateText(day) + kKeySuffix; }
    // Whether the store holds a claim for the day.
    [[nodiscard]] bool Claimed(engine::DateTime day) const;

    void awake() override;
    void start() override;
    void onDisable() override;

  protected:
    void AfterExit() override { Finish(); }

  private:
    [[nodiscard]] engine::DateTime Now() const;
    void ShowChest(const std::string& sprite, bool highlight);
    // Shows the buttons of the host's channels and hides the others.
    void ShowChannels();
    // Once the popup has slid out: the day's claim (the day of the tap) and its coins, in one commit.
    void TakeChest(engine::DateTime day);
    void StartStar();
};

}  // namespace game
