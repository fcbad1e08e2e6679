/*
 * Drives the game frame by frame and runs its code under guard. A tick settles leftovers, delivers
 * posted news, runs timers and tweens, advances the clips, sends the frame event and then updates
 * the pointer. run counts its nesting and turns exceptions into faults; once the outermost call is
 * done, settle frees removed nodes and runs waiting scripts. The free functions reach all this
 * through the one running instance.
 */
#include "engine/Runtime.h"

#include <stdexcept>
#include <utility>

#include "engine/Clip.h"
#include "engine/private/TypeName.h"

namespace engine {
namespace {

Runtime* running = nullptr;

/// Scripts that send each other round in circles are cut off here, so that the game stays alive.
constexpr int maxScriptRounds = 100;
constexpr std::size_t maxFaultsKept = 20;

}  // namespace

Runtime::Runtime(platform::Platform& platform, std::uint64_t seed)
    : platform(platform), sounds(platform.audio), randomState_(seed) {
    if (running) throw std::logic_error("only one game runs at a time");
    // current() works only from here on, so the constructors of the members must do without it.
    running = this;
}

Runtime::~Runtime() {
    // From here on no script runs, whatever destructors do.
    ++nesting_;
    // The member is emptied before the nodes die, so destructors that look at the stage find no
    // children.
    std::exchange(stage.children_, {}).clear();
    while (!instances_.empty() || !removed_.empty()) {
        std::exchange(removed_, {}).clear();
        if (instances_.empty()) continue;
        // Instances go in reverse order of their registration. The slot is erased before this
        // local lets go, so existing() already gives null while the instance is destroyed.
        const auto [type, instance] = std::move(instances_.back());
        instances_.pop_back();
        slots_.erase(type);
    }
    // Cleared last, because destructors above may still call current().
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running) throw std::logic_error("no game is running");
    return *running;
}

void Runtime::tick() {
    // Catches scripts and removals left over from outside any run.
    settle();
    ++frame_;
    // The exchange leaves an empty list, so news posted by news waits for the next frame.
    for (const auto& news : std::exchange(news_, {})) run(news);
    timers.runDue();
    tweens.run();
    // One run for both, so that waiting scripts start only after the frame listeners have heard.
    run([this] {
        Clip::advanceAll(stage);
        stage.dispatch(events::frame);
    });
    stage.follow(stage.pointer());
}

void Runtime::key(Key key) {
    Event event{.type = events::key, .target = &stage, .currentTarget = &stage, .key = key};
    stage.dispatch(event);
    if (key == Key::Back && !event.defaultPrevented) platform.system.quit();
}

void Runtime::notify(std::string_view notice) {
    if (notice == events::deactivate) stage.abandonPress();
    stage.dispatch(notice);
}

void Runtime::post(std::function<void()> news) {
    news_.push_back(std::move(news));
}

void Runtime::run(const std::function<void()>& code) {
    attempt(code);
    settle();
}

void Runtime::attempt(const std::function<void()>& code) {
    ++nesting_;
    try {
        code();
    } catch (const std::exception& error) {
        report(error.what());
    }
    --nesting_;
}

void Runtime::settle() {
    // Within another run the outer one settles. The destructor also relies on this to keep scripts
    // from running.
    if (nesting_ > 0) return;
    // Destructors and scripts can remove more nodes or set more scripts waiting, hence the rounds.
    for (int round = 0; scriptsWaiting_ || !removed_.empty(); ++round) {
        if (round == maxScriptRounds) return report("frame scripts never come to rest");
        attempt([this] {
            // Emptied before its nodes die, so that their destructors can queue others.
            std::exchange(removed_, {}).clear();
            // The flag is cleared first, so a script that sets it again gets another round.
            if (std::exchange(scriptsWaiting_, false)) Clip::runWaitingScripts(stage);
        });
    }
}

void Runtime::report(const std::string& fault) {
    // The oldest fault makes way for the 21st.
    if (faults_.size() == maxFaultsKept) faults_.erase(faults_.begin());
    faults_.push_back(fault);
    platform.system.log("[fault] " + fault);
}

void Runtime::freeLater(std::shared_ptr<Node> node) {
    removed_.push_back(std::move(node));
}

void Runtime::own(std::type_index type, std::shared_ptr<void> instance) {
    slots_[type] = instance.get();
    instances_.emplace_back(type, std::move(instance));
}

// SplitMix64: unlike the standard distributions it gives the same numbers with every library.
double Runtime::random() {
    std::uint64_t bits = randomState_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The top 53 bits fit a double exactly, which keeps the result below 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

Stage& stage() {
    return Runtime::current().stage;
}

platform::Platform& outside() {
    return Runtime::current().platform;
}

double now() {
    // Counted in frames, so time stands still within a frame and does not depend on the machine's
    // speed.
    return static_cast<double>(Runtime::current().frame()) * 1000 / frameRate;
}

bool reached(double milliseconds) {
    // With this margin 99.9999 counts as having reached 100.
    return now() + 0.001 >= milliseconds;
}

double random() {
    return Runtime::current().random();
}

void log(std::string_view line) {
    outside().system.log(line);
}

void throwNotProvided(const std::type_info& type) {
    throw std::logic_error("nothing provides " + typeName(type));
}

}  // namespace engine
