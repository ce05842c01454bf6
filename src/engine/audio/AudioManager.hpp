#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class AudioOutput;
class Log;

// Sound items by identifier, each in a named category with its own volume, played on the one
// item track (a new item replaces the one playing); and voices for the scene's sound sources, each
// at its own volume scaled by its category's, if it has one.
class AudioManager {
  public:
    static constexpr int kItemTrack = 0;

    AudioManager(AudioOutput* output, Log& log) : output_(output), log_(log) {}

    void defineItem(std::string id, std::string category);
    [[nodiscard]] bool hasItem(std::string_view id) const { return items_.find(id) != items_.end(); }
    // False (and a logged error) for an identifier that is not defined.
    bool playItem(std::string_view id);
    [[nodiscard]] const std::string& trackItem() const { return trackItem_; }
    [[nodiscard]] size_t itemsPlayed() const { return itemsPlayed_; }

    void setCategoryVolume(std::string_view category, float volume);
    [[nodiscard]] float categoryVolume(std::string_view category) const;

    // Voices of sound sources.
    [[nodiscard]] int openVoice() { return nextVoice_++; }
    void play(int voice, std::string_view clip, float volume, bool loop, std::string_view category = {});
    void stop(int voice);
    // The voice's own volume; its category's volume scales it.
    void setVolume(int voice, float volume);
    [[nodiscard]] bool isPlaying(int voice) const;
    [[nodiscard]] bool hasOutput() const { return output_ != nullptr; }
    // How many times sound sources began a clip, heard or not (a run without an output counts too).
    [[nodiscard]] size_t timesPlayed(std::string_view clip) const;

  private:
    struct Voice {
        std::string category;
        float volume = 1.0F;
    };
    [[nodiscard]] float heard(const Voice& voice) const {
        return voice.volume * categoryVolume(voice.category);
    }

    AudioOutput* output_;
    Log& log_;
    std::map<std::string, std::string, std::less<>> items_;
    std::map<std::string, float, std::less<>> volumes_;
    std::map<int, Voice> voices_;
    std::string trackItem_;
    size_t itemsPlayed_ = 0;
    std::map<std::string, size_t, std::less<>> clipsPlayed_;
    int nextVoice_ = 1;
};

}  // namespace engine
