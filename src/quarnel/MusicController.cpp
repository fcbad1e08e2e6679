/*
 * Keeps a voice for each sound started, several under one name if need be, and asks the engine
 * whether its channel still plays. Ended voices stay in the map until the next play, so lookups
 * have to skip them.
 */
#include "quarnel/MusicController.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace quarnel {

using namespace engine;

MusicController& MusicController::getInstance() {
    return instanceOf<MusicController>();
}

void MusicController::play(const std::string& name, int count) {
    std::erase_if(voices_, [](const auto& entry) { return !sounds().playing(entry.second.channel); });
    const long frame = Runtime::current().frame();
    const auto [first, last] = voices_.equal_range(name);
    // A voice stopped in this very frame was erased above, so restart still gets its sound.
    if (std::any_of(first, last, [&](const auto& entry) { return entry.second.startedOnFrame == frame; })) {
        return;
    }
    voices_.emplace(name, Voice{sounds().play(name, count), frame});
}

void MusicController::stop(const std::string& name) {
    while (const Channel channel = getActiveChannel(name)) sounds().stop(channel);
}

void MusicController::restart(const std::string& name) {
    stop(name);
    play(name, 1);
}

void MusicController::stopAllSound() {
    // stop leaves the map alone, so this loop's iterators stay valid.
    for (const auto& [name, voice] : voices_) stop(name);
}

Channel MusicController::getActiveChannel(const std::string& name) const {
    const auto [first, last] = voices_.equal_range(name);
    const auto active =
        std::find_if(first, last, [](const auto& entry) { return sounds().playing(entry.second.channel); });
    return active == last ? 0 : active->second.channel;
}

}  // namespace quarnel
