#include "frontend/SdlAudioOutput.hpp"

#include "engine/services/Log.hpp"
#include "frontend/SoundDevice.hpp"

namespace frontend {

SdlAudioOutput::SdlAudioOutput(engine::Log& log) : log_(log) {
    SDL_AudioSpec want{};
    want.freq = SoundClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SoundDevice::open(want, have, log_).id;
    if (device_ == 0) return;
    warmUp_ = std::thread([this] {
        // Making every sound takes a good part of a second; it yields to the window's start and its
        // first pictures on a busy machine.
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
        for (const std::string& id : SoundBank::identifiers())
            (void)bank_.clip(id);
    });
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    stopping_ = true;
    // The thread uses bank_, so it must end before the members go; destroying a joinable
    // std::thread would also terminate the program.
    if (warmUp_.joinable()) warmUp_.join();
    // A paused device calls nothing of this object again; the process's end closes it.
    if (device_ == 0 || leftOpen_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::silenceForExit() {
    if (device_ == 0) return;
    SDL_PauseAudioDevice(device_, 1);
    leftOpen_ = true;
}

void SdlAudioOutput::fill(void* self, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    // The mixer is given frames, not bytes: a stereo frame is 8 bytes, so 8192 bytes are 1024
    // frames.
    static_cast<SdlAudioOutput*>(self)->mixer_.mix(out, bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOutput::play(int voice, std::string_view clip, float volume, bool loop) {
    if (device_ == 0) return;
    auto sound = bank_.clip(clip);
    if (!sound) {
        // insert reports true only for a new name, so each unknown clip is logged once. The voice
        // is stopped as well, so its earlier sound does not play on.
        if (unknown_.insert(std::string(clip)).second) log_.warning("there is no sound " + std::string(clip));
        mixer_.stop(voice);
        return;
    }
    mixer_.play(voice, std::move(sound), volume, loop);
}

void SdlAudioOutput::stop(int voice) {
    mixer_.stop(voice);
}

void SdlAudioOutput::setVolume(int voice, float volume) {
    mixer_.setVolume(voice, volume);
}

bool SdlAudioOutput::isPlaying(int voice) const {
    return mixer_.isPlaying(voice);
}

}  // namespace frontend
