#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace headless {

struct Options {
    std::uint64_t seed = 1;
    /// Empty for a temporary folder that ends with the game.
    std::filesystem::path dataDir;
    std::string language = "en";
    int width = 1280;
    int height = 768;
    std::string consentUrl;
    std::string publisherUrl;
    bool demoAds = false;
};

/// Something that would have reached the world: "sound", "stop", "open", "save", "log" or "quit".
struct Happening {
    long frame;
    std::string kind;
    std::string what;
};

/// Starts Qt without a display, once for the process. A game does so itself.
void startQt();

/// The engine on the desktop's real files and network, without a window or a loudspeaker.
/// The stage is empty until `start`.
class HeadlessGame {
public:
    explicit HeadlessGame(const Options& options = {});
    ~HeadlessGame();

    /// Puts the game on the stage and runs its start-up.
    void start();
    void tick(int frames = 1);
    /// Lets real time pass, and no game time, so that replies arrive for the next frame.
    void waitRealTime(int milliseconds);
    /// The same until every request has been answered or has failed.
    void waitForReplies();
    /// The screen, brought up to date.
    engine::Screen& paint();
    bool shot(const std::filesystem::path& file);

    engine::Runtime& runtime() { return *runtime_; }
    /// May be changed before `start`.
    platform::Platform& platform();
    const std::filesystem::path& dataDir() const;
    /// Everything since the list was last cleared.
    std::vector<Happening>& happenings();
    /// Makes the save dialog behave as if the player had cancelled it.
    void cancelSaves(bool cancel);

private:
    struct World;
    std::unique_ptr<World> world_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Screen screen_;
};

}  // namespace headless
