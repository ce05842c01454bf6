#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioManager.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/services/Log.hpp"

namespace {

// What the mixer was last told for each voice.
class RecordingOutput final : public engine::AudioOutput {
  public:
    void play(int voice, std::string_view clip, float volume, bool /*loop*/) override {
        clips[voice] = std::string(clip);
        volumes[voice] = volume;
    }
    void stop(int voice) override { clips.erase(voice); }
    void setVolume(int voice, float volume) override { volumes[voice] = volume; }
    [[nodiscard]] bool isPlaying(int voice) const override { return clips.contains(voice); }

    std::map<int, std::string> clips;
    std::map<int, float> volumes;
};

// A voice is heard at its own volume times its category's; a change of the category reaches the
// voices playing in it, and only those, at once.
TEST(Audio, AVoiceIsHeardAtItsVolumeTimesItsCategorys) {
    engine::Log log;
    RecordingOutput out;
    engine::AudioManager audio(&out, log);
    audio.setCategoryVolume("Music", 0.5F);
    const int music = audio.openVoice();
    const int rain = audio.openVoice();
    const int plain = audio.openVoice();
    audio.play(music, "Background", 0.8F, true, "Music");
    audio.play(rain, "Rain", 0.6F, true, "Effects");
    audio.play(plain, "Click", 1.0F, false);
    EXPECT_FLOAT_EQ(out.volumes[music], 0.4F);
    EXPECT_FLOAT_EQ(out.volumes[rain], 0.6F);

    audio.setCategoryVolume("Effects", 0.25F);
    EXPECT_FLOAT_EQ(out.volumes[rain], 0.15F);
    EXPECT_FLOAT_EQ(out.volumes[music], 0.4F);
    EXPECT_FLOAT_EQ(out.volumes[plain], 1.0F);
    // Muting the source (its own volume) keeps its category's share for when it comes back.
    audio.setVolume(music, 0.0F);
    EXPECT_FLOAT_EQ(out.volumes[music], 0.0F);
    audio.setVolume(music, 0.8F);
    EXPECT_FLOAT_EQ(out.volumes[music], 0.4F);

    // A stopped voice is no longer turned up or down; its next play brings its volume along.
    audio.stop(rain);
    out.volumes.erase(rain);
    audio.setCategoryVolume("Effects", 1.0F);
    audio.setVolume(rain, 0.3F);
    EXPECT_FALSE(out.volumes.contains(rain));
    audio.play(rain, "Rain", 0.6F, true, "Effects");
    EXPECT_FLOAT_EQ(out.volumes[rain], 0.6F);
}

}  // namespace
