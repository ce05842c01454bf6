#pragma once

#include <string>
#include <string_view>

namespace com::quillmead::farm {

// The second ad network's callbacks, as the host's plug-in calls them: an Android host implements
// the Java interface of this name, the desktop host calls this one. The host calls them on its own
// threads.
class IVungle {
  public:
    static constexpr std::string_view kInterface = "com.quillmead.farm.IVungle";

    IVungle() = default;
    IVungle(const IVungle&) = delete;
    IVungle& operator=(const IVungle&) = delete;
    virtual ~IVungle() = default;

    virtual void onAdEnd() = 0;
    virtual void onNotReady() = 0;
    virtual void onVideoView() = 0;
    virtual void onAdStart() = 0;
    virtual void onAdPlayableChanged(bool playable) = 0;
    virtual void onAdUnavailable(const std::string& reason) = 0;
};

}  // namespace com::quillmead::farm
