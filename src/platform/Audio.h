#pragma once

#include <string_view>

namespace platform {

struct Sound {
    std::string_view name;
    /// An Ogg Vorbis file that stays in memory as long as the process.
    std::string_view file;
};

/// The loudspeaker. The caller numbers the voices and never uses a number twice.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(int voice, const Sound& sound, int times) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(double volume) = 0;
};

}  // namespace platform
