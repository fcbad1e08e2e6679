/*
 * Takes the place of both audio output and the operating system for a headless game, turning their
 * calls into a list of Happenings. Sounds, links, log lines and quit requests are only noted,
 * while saved files are really written to the folder given. Volume changes leave no trace, and
 * today is the real clock's time.
 */
#pragma once

#include <map>

#include "headless/HeadlessGame.h"

namespace headless {

/// Stands in for the loudspeaker and the system, and writes down what it is asked.
class Recorder final : public platform::Audio, public platform::System {
public:
    explicit Recorder(std::filesystem::path saveFolder) : saveFolder_(std::move(saveFolder)) {}

    void play(int voice, const platform::Sound& sound, int times) override;
    void stop(int voice) override;
    void setVolume(double) override {}

    std::chrono::system_clock::time_point today() override { return std::chrono::system_clock::now(); }
    void openUrl(const std::string& url) override { note("open", url); }
    void saveFile(const std::string& suggestedName, std::string bytes,
                  std::function<void(platform::SaveResult)> done) override;
    void log(std::string_view line) override { note("log", line); }
    void quit() override { note("quit", ""); }

    std::vector<Happening> happenings;
    bool cancelsSaves = false;

private:
    void note(std::string_view kind, std::string_view what);

    std::filesystem::path saveFolder_;
    std::map<int, std::string> voices_;
};

}  // namespace headless
