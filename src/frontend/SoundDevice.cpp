/*
 * Finds an SDL audio driver that can open an output device and reports which one it was. A driver
 * named in the environment is tried alone; otherwise SDL's list is filtered and each remaining
 * driver is started in turn until one opens. Each failed attempt shuts the audio subsystem again,
 * so that the next can start it with a different driver. When nothing opens, the result has id 0
 * and the log gets one warning with the reasons.
 */
#include "frontend/SoundDevice.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/services/Log.hpp"

namespace frontend {
namespace {

// Drivers that open the card through ALSA's library (sndio's own library goes through it too).
constexpr std::array<std::string_view, 2> kCardDrivers{"alsa", "sndio"};
// Drivers that play to nobody: a file, or nothing at all.
constexpr std::array<std::string_view, 2> kSilentDrivers{"disk", "dummy"};

bool among(std::string_view name, const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> sdlDrivers() {
    std::vector<std::string> names;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        names.emplace_back(SDL_GetAudioDriver(i));
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

}  // namespace

std::vector<std::string> SoundDevice::driversToTry(const std::vector<std::string>& sdlDrivers,
                                                   bool hasSoundCard) {
    std::vector<std::string> chosen;
    for (const std::string& name : sdlDrivers) {
        // From pulseaudio, alsa and disk, a machine without a card keeps only pulseaudio; with a
        // card alsa stays as well.
        if (among(name, kSilentDrivers) || (!hasSoundCard && among(name, kCardDrivers))) continue;
        chosen.push_back(name);
    }
    return chosen;
}

bool SoundDevice::hasSoundCard(const std::filesystem::path& devices) {
    std::error_code error;
    // With the error code given, a missing or unreadable folder yields an empty listing and so
    // counts as no card.
    for (const auto& entry : std::filesystem::directory_iterator(devices, error)) {
        // Matches names such as pcmC0D0p, the first device of card 0; control and timer entries
        // don't count.
        if (entry.path().filename().string().starts_with("pcmC")) return true;
    }
    return false;
}

SDL_AudioDeviceID SoundDevice::tryDriver(const SDL_AudioSpec& want, SDL_AudioSpec& have,
                                         std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return 0;
    }
    // A null name asks for the default output. Allowing no changes makes SDL convert where the
    // hardware differs, so the caller's format holds.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        // Copied before the shutdown, as later SDL calls may replace the error text.
        problem = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return id;
}

SoundDevice::Opened SoundDevice::open(const SDL_AudioSpec& want, SDL_AudioSpec& have, engine::Log& log) {
    std::string problem;
    if (const char* asked = SDL_getenv("SDL_AUDIODRIVER"); asked != nullptr && *asked != '\0') {
        const SDL_AudioDeviceID id = tryDriver(want, have, problem);
        if (id == 0) log.warning("no sound (" + problem + "); the game plays silently");
        return {id, id == 0 ? std::string() : SDL_GetCurrentAudioDriver()};
    }
    const bool card = hasSoundCard("/dev/snd");
    const std::vector<std::string> drivers = driversToTry(sdlDrivers(), card);
    std::string problems;
    for (const std::string& driver : drivers) {
        // SDL reads the hint when the audio subsystem starts, so it must be set before tryDriver
        // and the subsystem must not be running already.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        if (const SDL_AudioDeviceID id = tryDriver(want, have, problem); id != 0) {
            log.info("sound plays through SDL's " + driver + " driver");
            return {id, driver};
        }
        problems += (problems.empty() ? "" : "; ") + driver + ": " + problem;
    }
    // With no card and nothing left to try, this reads "no sound device (no sound card; tried
    // none); the game plays silently".
    log.warning(std::string("no sound device (") + (card ? "" : "no sound card; ") + "tried " +
                joined(drivers) + (problems.empty() ? "" : ": " + problems) + "); the game plays silently");
    return {};
}

}  // namespace frontend
