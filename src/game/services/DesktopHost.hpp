#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/services/HostActivity.hpp"

namespace game {

// The host of the game on the desktop. A desktop has no advertisements and no videos: a video asked
// for answers "not ready" through its channel's callback, on another thread as a phone's plug-in
// does, and the advertisements show nothing. A link opens in the player's browser only while the
// player's click is being handled; the network check runs only where there is a desktop (never
// headless); quitting quits the game.
class DesktopHost final : public HostActivity {
  public:
    void setRewardVideoInterface(std::shared_ptr<com::quillmead::farm::IRewardVideo> callback) override;
    void showRewardVideo() override;
    void vungleInit(HostActivity& activity, std::shared_ptr<com::quillmead::farm::IVungle> callback) override;
    void showVungle() override;
    [[nodiscard]] bool isVungleReady() override { return false; }
    void showFullAdsNormal() override {}
    void showFullAdsWhenExit() override {}
    void shareFaceBook() override {}
    void rateInGooglePlay() override {}
    // The desktop knows no account of the player's.
    [[nodiscard]] std::string getNameEmail() override { return {}; }
    void OpenLink(const std::string& link) override;
    void ExitGame() override;
    [[nodiscard]] bool IsConnection() override;
    // No videos and nothing to share to.
    [[nodiscard]] HostChannels getChannels() override { return {}; }

    // Plays the plug-in's part: calls a callback of a registered channel from another thread and waits
    // for that thread. `callback` is a method of either interface ("onRewarded", "onAdEnd"); a name of
    // both ("onNotReady") is the rewarded-video one's unless it is qualified ("IVungle.onNotReady").
    // An error text when there is no such callback, its channel is not registered, or the argument does
    // not suit it.
    std::optional<std::string> Deliver(std::string_view callback, const std::optional<std::string>& argument);

  private:
    std::shared_ptr<com::quillmead::farm::IRewardVideo> rewardVideo_;
    std::shared_ptr<com::quillmead::farm::IVungle> vungle_;
};

}  // namespace game
