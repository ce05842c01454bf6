#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

namespace engine {
class Log;
}

namespace frontend {

// Opens the computer's sound device through the first of SDL's audio drivers that has one, in SDL's
// order. A driver asked for by SDL_AUDIODRIVER is the only one tried. The drivers that reach the
// sound card through ALSA are not tried on a machine without a card: there ALSA's library prints a
// page of complaints to standard error and opens nothing. SDL's file and null drivers, which play
// to nobody, are only taken when asked for.
class SoundDevice {
  public:
    struct Opened {
        SDL_AudioDeviceID id = 0;  // 0: no device; the audio subsystem is shut again
        std::string driver;
    };

    // The drivers worth trying, of `sdlDrivers` in their order.
    [[nodiscard]] static std::vector<std::string> driversToTry(const std::vector<std::string>& sdlDrivers,
                                                               bool hasSoundCard);
    // Whether the folder of sound devices (/dev/snd) holds a card's sound channel.
    [[nodiscard]] static bool hasSoundCard(const std::filesystem::path& devices);

    // Opens a device for `want` (what it got in `have`); says in the log which driver plays, or,
    // once, that the game plays silently and what was tried.
    [[nodiscard]] static Opened open(const SDL_AudioSpec& want, SDL_AudioSpec& have, engine::Log& log);

  private:
    [[nodiscard]] static SDL_AudioDeviceID tryDriver(const SDL_AudioSpec& want, SDL_AudioSpec& have,
                                                     std::string& problem);
};

}  // namespace frontend
