#pragma once

#include <map>
#include <string>

#include "engine/Sounds.h"

namespace quarnel {

/// The step game's sounds, by name.
class MusicController {
public:
    static MusicController& getInstance();

    /// Without a count it plays until it is stopped. Two plays of one sound in one frame sound as one.
    void play(const std::string& name, int count = engine::Sounds::forever);
    void stop(const std::string& name);
    /// Once, from its start.
    void restart(const std::string& name);
    void stopAllSound();

    /// 0 while the sound is silent.
    engine::Channel getActiveChannel(const std::string& name) const;
    bool isActive(const std::string& name) const { return getActiveChannel(name) != 0; }

private:
    struct Voice {
        engine::Channel channel;
        long startedOnFrame;
    };

    std::multimap<std::string, Voice> voices_;
};

inline MusicController& music() {
    return MusicController::getInstance();
}

}  // namespace quarnel
