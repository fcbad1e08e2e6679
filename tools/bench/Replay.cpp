/*
 * Replays recorded input against a headless game and measures what each frame costs. `playRound`
 * feeds pointer commands to the global stage and runs frames for the ticks between them; the time
 * spent on input is carried over to the next frame, where it is added to the tick, the painting
 * and the copy. The other measurements use the same game, screen and second buffer, so they depend
 * on the state that play has left behind.
 */
#include "bench/Replay.h"

#include <algorithm>
#include <istream>
#include <numeric>
#include <sstream>
#include <utility>

#include "engine/Clip.h"

namespace bench {
namespace {

constexpr int width = 1920;
constexpr int height = 1080;

std::string currentScreen() {
    const engine::Clip& root = engine::stage().clip("root");
    const auto* scene = root.find<engine::Clip>("main.stepMC");
    return scene ? scene->type() : root.currentLabel();
}

void tap(const engine::Node& node) {
    engine::stage().press(node.stageBox().centre());
    engine::stage().release(node.stageBox().centre());
}

}  // namespace

double percentile(std::vector<float> values, double share) {
    const auto place =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), place, values.end());
    return *place;
}

// Painting is measured on `screen_`, so the game's own picture is kept to one pixel. The first
// full painting happens here, outside the timed frames.
Replay::Replay() : game_({.width = 1, .height = 1}), screen_(width, height), window_(width * height) {
    game_.start();
    present();
}

bool Replay::playRound(std::istream& script) {
    for (std::string line; std::getline(script, line);) {
        if (line.empty()) return true;
        std::string command;
        engine::Point point;
        std::istringstream(line) >> command >> point.x >> point.y;
        if (command == "tick") {
            for (int frames = static_cast<int>(point.x); frames > 0; --frames) frame();
            continue;
        }
        const Stopwatch watch;
        engine::Stage& stage = engine::stage();
        command == "move"    ? stage.move(point)
        : command == "press" ? stage.press(point)
                             : stage.release(point);
        inputTime_ += watch.milliseconds();
    }
    return false;
}

void Replay::frame() {
    const Stopwatch watch;
    game_.tick();
    present();
    const double time = watch.milliseconds() + std::exchange(inputTime_, 0);
    frameTimes.push_back(static_cast<float>(time));
    // Cleared after the time is taken; otherwise the list would grow with play and count as memory
    // of the game.
    game_.happenings().clear();
    if (time <= slowest_) return;
    slowest_ = time;
    slowestScreen = currentScreen();
}

long Replay::present() {
    const std::vector<engine::PixelRect> parts = screen_.paint(engine::stage());
    screen_.copyTo(window_.data(), width, parts);
    return std::transform_reduce(
        parts.begin(), parts.end(), 0L, std::plus{},
        [](const engine::PixelRect& part) { return long{part.width} * part.height; });
}

// Ticks until the language box exists, with no limit. Opening the popup is left out of the time;
// the tap on a language and the repainting are in it.
double Replay::changeLanguages() {
    while (!engine::stage().find("root.language_mc.locBox")) game_.tick();
    const engine::Node& chooser = engine::stage().child("root.language_mc.locBox");
    double slowest = 0;
    for (const auto& button : chooser.child("popup").children()) {
        if (button->name.empty()) continue;
        tap(chooser.child("flag"));
        game_.tick(3);
        present();
        const Stopwatch watch;
        tap(*button);
        present();
        slowest = std::max(slowest, watch.milliseconds());
    }
    return slowest;
}

double Replay::copyFrameBuffer() {
    std::vector<float> times;
    for (int copy = 0; copy < 201; ++copy) {
        const Stopwatch watch;
        std::copy_n(screen_.pixels(), window_.size(), window_.data());
        times.push_back(static_cast<float>(watch.milliseconds()));
    }
    return percentile(times, 0.5);
}

long Replay::pixelsPaintedAtRest() {
    // Paints whatever is still pending, so that the second call counts only needless work.
    present();
    return present();
}

}  // namespace bench
