#pragma once

#include <cstdint>
#include <string_view>

namespace com::quillmead::farm {

// The rewarded-video callbacks, as the host's plug-in calls them: an Android host implements the
// Java interface of this name, the desktop host calls this one. The host calls them on its own
// threads.
class IRewardVideo {
  public:
    static constexpr std::string_view kInterface = "com.quillmead.farm.IRewardVideo";

    IRewardVideo() = default;
    IRewardVideo(const IRewardVideo&) = delete;
    IRewardVideo& operator=(const IRewardVideo&) = delete;
    virtual ~IRewardVideo() = default;

    virtual void onRewarded() = 0;
    virtual void onNotReady() = 0;
    virtual void onRewardedVideoAdLeftApplication() = 0;
    virtual void onRewardedVideoAdClosed() = 0;
    virtual void onRewardedVideoAdFailedToLoad(int32_t errorCode) = 0;
    virtual void onRewardedVideoAdLoaded() = 0;
    virtual void onRewardedVideoAdOpened() = 0;
    virtual void onRewardedVideoStarted() = 0;
};

}  // namespace com::quillmead::farm
