/*
 * Starts sounds on the audio output and notes for each channel when it will be over by the game's
 * clock. Whether a channel is playing is answered from these times, without asking the output.
 */
#include "engine/Sounds.h"

#include <QtEndian>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

/// An Ogg file's last page tells how many samples precede its end, and the first Vorbis packet their rate.
double millisecondsOf(std::string_view ogg) {
    const auto header = ogg.find("\x01vorbis");
    const auto lastPage = ogg.rfind(std::string_view("OggS\0", 5));
    // Sixteen bytes cover both reads below, which end 16 bytes after the header and 14 after the
    // page. A length of 0 makes the sound count as over at once.
    if (header == ogg.npos || lastPage == ogg.npos || std::max(header, lastPage) + 16 > ogg.size()) return 0;
    const auto rate = qFromLittleEndian<quint32>(ogg.data() + header + 12);
    const auto samples = qFromLittleEndian<quint64>(ogg.data() + lastPage + 6);
    // For example, 88200 samples at a rate of 44100 last 2000 milliseconds.
    return 1000.0 * static_cast<double>(samples) / rate;
}

}  // namespace

Sounds& sounds() {
    return Runtime::current().sounds;
}

Channel Sounds::play(std::string_view name, int times) {
    const auto file = asset("sound/" + std::string(name) + ".ogg");
    if (!file) throw std::out_of_range("there is no sound named " + std::string(name));
    std::erase_if(endTimes_, [](const auto& entry) { return reached(entry.second); });
    // The product is a double, so `forever` cannot overflow it.
    endTimes_[++lastChannel_] = now() + millisecondsOf(*file) * times;
    audio_.play(lastChannel_, {name, *file}, times);
    return lastChannel_;
}

void Sounds::stop(Channel channel) {
    if (playing(channel)) audio_.stop(channel);
    endTimes_.erase(channel);
}

void Sounds::stopAll() {
    while (!endTimes_.empty()) stop(endTimes_.begin()->first);
}

bool Sounds::playing(Channel channel) const {
    const auto entry = endTimes_.find(channel);
    return entry != endTimes_.end() && !reached(entry->second);
}

void Sounds::setVolume(double volume) {
    volume_ = volume;
    audio_.setVolume(volume);
}

}  // namespace engine
