#pragma once

#include <memory>
#include <string>

#include "game/services/HostChannels.hpp"
#include "game/services/com/quillmead/farm/IRewardVideo.hpp"
#include "game/services/com/quillmead/farm/IVungle.hpp"

namespace game {

// The app's host, which shows advertisements and rewarded videos, shares, rates, opens links and quits:
// on a phone the Android activity with the app's plug-in, here the desktop's. Its methods bear the
// host's own names; videos answer later, through the two callback interfaces, on the host's threads.
class HostActivity {
  public:
    HostActivity() = default;
    HostActivity(const HostActivity&) = delete;
    HostActivity& operator=(const HostActivity&) = delete;
    virtual ~HostActivity() = default;

    virtual void setRewardVideoInterface(std::shared_ptr<com::quillmead::farm::IRewardVideo> callback) = 0;
    virtual void showRewardVideo() = 0;
    virtual void vungleInit(HostActivity& activity,
                            std::shared_ptr<com::quillmead::farm::IVungle> callback) = 0;
    virtual void showVungle() = 0;
    [[nodiscard]] virtual bool isVungleReady() = 0;
    virtual void showFullAdsNormal() = 0;
    virtual void showFullAdsWhenExit() = 0;
    virtual void shareFaceBook() = 0;
    virtual void rateInGooglePlay() = 0;
    [[nodiscard]] virtual std::string getNameEmail() = 0;
    virtual void OpenLink(const std::string& link) = 0;
    virtual void ExitGame() = 0;
    [[nodiscard]] virtual bool IsConnection() = 0;
    // Which of its channels the host has, so that the game offers only those.
    [[nodiscard]] virtual HostChannels getChannels() = 0;
};

}  // namespace game
