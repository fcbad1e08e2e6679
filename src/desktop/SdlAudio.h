#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace desktop {

/// Silent until it is opened, and for good when there is no sound device.
class SdlAudio final : public platform::Audio {
public:
    ~SdlAudio() override;

    bool open();

    void play(int voice, const platform::Sound& sound, int times) override;
    void stop(int voice) override;
    void setVolume(double volume) override;

private:
    void stream(int voice, const platform::Sound& sound, int times);
    void applyVolume();

    bool open_ = false;
    double volume_ = 1;
    std::map<std::string, Mix_Chunk*, std::less<>> decoded_;
    /// The latest voice on each of the mixer's channels.
    std::array<int, 24> voices_{};
    _Mix_Music* stream_ = nullptr;
    int streamVoice_ = 0;
};

}  // namespace desktop
