#pragma once

#include <string_view>

#include "game/common/Singleton.hpp"
#include "game/records/PlayerSettings.hpp"

namespace game {

class FarmSaver;

// Writes the farm while it is played, so a crash or a power cut loses at most a minute of it: every
// minute of play on the farm screen and whenever the window loses the desktop's focus, with the same
// one-transaction save as leaving. The player turns it off in the settings, or for a run with
// --no-autosave.
class AutoSave final : public Singleton<AutoSave> {
  public:
    static constexpr double kEverySeconds = 60.0;
    static constexpr std::string_view kFeature = PlayerSettings::kAutosave;

    // What the farm is saved through.
    FarmSaver* saver = nullptr;

    // Seconds of play since the last autosave.
    double played = 0.0;
    // How many autosaves this visit wrote (the state dump shows it).
    int saves = 0;

    void update() override;
    void onApplicationFocus(bool focused) override;

  private:
    void SaveNow();
    // The farm has run a frame: its restore is done, so a save writes the restored farm.
    bool running_ = false;
};

}  // namespace game
