#pragma once

#include <string>

#include "game/services/com/quillmead/farm/IVungle.hpp"

namespace game {

// The second ad network's callback object, given to the host when that network registers. It pays
// at the end of a video, whatever the host reports about how much of it was watched.
class VungleResult final : public com::quillmead::farm::IVungle {
  public:
    void onAdEnd() override;
    void onNotReady() override;
    void onVideoView() override {}
    void onAdStart() override {}
    void onAdPlayableChanged(bool /*playable*/) override {}
    void onAdUnavailable(const std::string& /*reason*/) override {}
};

}  // namespace game
