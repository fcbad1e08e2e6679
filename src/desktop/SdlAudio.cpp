/*
 * Plays sounds through SDL's mixer in two ways. Small files are decoded once, kept by name in
 * decoded_ and played on one of 24 channels, with voices_ noting the voice for each; a larger file
 * is streamed, one at a time. stop looks the voice up in both. Until open succeeds, play and stop
 * do nothing, while setVolume keeps its value for open to apply.
 */
#include "desktop/SdlAudio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace desktop {
namespace {

/// Only the music is larger. Decoding it in one go would stall the game and take ten megabytes.
constexpr std::size_t largestDecodedFile = 128 << 10;

// SDL reads the caller's bytes in place, so they must outlive their use, which for the streamed
// music lasts as long as it plays.
SDL_RWops* reader(const platform::Sound& sound) {
    return SDL_RWFromConstMem(sound.file.data(), static_cast<int>(sound.file.size()));
}

/// Without a sound card the sound system prints a page of complaints past any logging.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so it holds the standard error from before
    // the switch.
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_FreeMusic(stream_);
        for (const auto& [name, chunk] : decoded_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    SDL_Quit();
}

bool SdlAudio::open() {
    const QuietStandardError quiet;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // At 44,100 frames a second, the buffer of 1024 holds about 23 ms of sound.
    open_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (open_) Mix_AllocateChannels(static_cast<int>(voices_.size()));
    applyVolume();
    return open_;
}

void SdlAudio::play(int voice, const platform::Sound& sound, int times) {
    if (!open_) return;
    if (sound.file.size() > largestDecodedFile) return stream(voice, sound, times);

    Mix_Chunk*& chunk = decoded_[std::string(sound.name)];
    if (!chunk) chunk = Mix_LoadWAV_RW(reader(sound), SDL_TRUE);
    // The mixer counts repeats after the first playing, so a times of 1 becomes 0. With no free
    // channel, or a file that could not be decoded, it returns -1 and the sound is dropped.
    if (const int channel = Mix_PlayChannel(-1, chunk, times - 1); channel >= 0) voices_.at(channel) = voice;
}

void SdlAudio::stream(int voice, const platform::Sound& sound, int times) {
    Mix_FreeMusic(stream_);
    stream_ = Mix_LoadMUSType_RW(reader(sound), MUS_OGG, SDL_TRUE);
    streamVoice_ = voice;
    Mix_PlayMusic(stream_, times);
}

void SdlAudio::stop(int voice) {
    if (!open_) return;
    if (voice == streamVoice_) Mix_HaltMusic();
    const auto channel = std::ranges::find(voices_, voice);
    if (channel != voices_.end()) Mix_HaltChannel(static_cast<int>(channel - voices_.begin()));
}

void SdlAudio::setVolume(double volume) {
    volume_ = volume;
    applyVolume();
}

void SdlAudio::applyVolume() {
    if (!open_) return;
    const int level = static_cast<int>(volume_ * MIX_MAX_VOLUME);
    Mix_Volume(-1, level);
    Mix_VolumeMusic(level);
}

}  // namespace desktop
