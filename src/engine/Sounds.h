#pragma once

#include <limits>
#include <map>
#include <string_view>

#include "platform/Audio.h"

namespace engine {

/// Never 0, so 0 can stand for a silent channel.
using Channel = int;

/// Plays the files of assets/sound/. It knows by the game's own clock when a sound is over, so a game runs
/// the same with and without a loudspeaker.
class Sounds {
public:
    static constexpr int forever = std::numeric_limits<int>::max();

    explicit Sounds(platform::Audio& audio) : audio_(audio) {}

    /// Throws when there is no such sound.
    Channel play(std::string_view name, int times = 1);
    void stop(Channel channel);
    void stopAll();
    bool playing(Channel channel) const;

    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    platform::Audio& audio_;
    std::map<Channel, double> endTimes_;
    Channel lastChannel_ = 0;
    double volume_ = 1;
};

Sounds& sounds();

}  // namespace engine
