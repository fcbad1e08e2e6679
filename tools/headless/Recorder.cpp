/*
 * Notes sounds and saves with the frame they happened on, keeping each voice's sound name so that
 * a later stop can be noted by name.
 */
#include "headless/Recorder.h"

#include "desktop/DiskFiles.h"

namespace headless {

void Recorder::play(int voice, const platform::Sound& sound, int) {
    // Drops voices that have finished, so the map does not grow with every sound.
    std::erase_if(voices_, [](const auto& entry) { return !engine::sounds().playing(entry.first); });
    voices_[voice] = sound.name;
    note("sound", sound.name);
}

void Recorder::stop(int voice) {
    note("stop", voices_[voice]);
}

void Recorder::saveFile(const std::string& suggestedName, std::string bytes,
                        std::function<void(platform::SaveResult)> done) {
    // Each path calls done once, before returning; only a successful write is noted.
    if (cancelsSaves) return done(platform::SaveResult::Cancelled);
    std::error_code error;
    std::filesystem::create_directories(saveFolder_, error);
    const auto file = saveFolder_ / suggestedName;
    if (!desktop::writeWhole(file, bytes)) return done(platform::SaveResult::Failed);
    note("save", file.string());
    done(platform::SaveResult::Saved);
}

void Recorder::note(std::string_view kind, std::string_view what) {
    happenings.push_back({engine::Runtime::current().frame(), std::string(kind), std::string(what)});
}

}  // namespace headless
