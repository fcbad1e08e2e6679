#pragma once

#include <cstdint>
#include <typeindex>

#include "engine/Sounds.h"
#include "engine/Stage.h"
#include "engine/Timers.h"
#include "engine/Tweens.h"
#include "platform/Platform.h"

namespace engine {

/// One running game: its stage, clock, dice and single instances. One runs at a time, and the free functions
/// of the engine refer to it. The same seed and the same input give the same game.
class Runtime : public Tracked {
public:
    Runtime(platform::Platform& platform, std::uint64_t seed);
    ~Runtime() override;

    static Runtime& current();

    /// One frame, without painting.
    void tick();
    long frame() const { return frame_; }

    /// Input other than the pointer's. A Back key that nobody claims quits.
    void key(Key key);
    /// `events::activate`, `deactivate`, `exiting` or `networkChange`.
    void notify(std::string_view notice);

    /// Keeps news from outside for the start of the next frame.
    void post(std::function<void()> news);

    /// Runs game code. An exception ends only that code and is reported as a fault. When the outermost call
    /// returns, waiting frame scripts run and removed objects are freed.
    void run(const std::function<void()>& code);
    /// The latest faults; a sound game has none.
    const std::vector<std::string>& faults() const { return faults_; }

    void scriptIsWaiting() { scriptsWaiting_ = true; }
    void freeLater(std::shared_ptr<Node> node);

    /// Uniform in [0, 1).
    double random();

    /// The slot of the game's one object of a type; see `instanceOf` and `provide`.
    void*& slot(std::type_index type) { return slots_[type]; }
    void own(std::type_index type, std::shared_ptr<void> instance);

    platform::Platform& platform;
    Timers timers;
    Tweens tweens;
    Sounds sounds;
    Stage stage;

private:
    void attempt(const std::function<void()>& code);
    void settle();
    void report(const std::string& fault);

    std::uint64_t randomState_;
    long frame_ = 0;
    int nesting_ = 0;
    bool scriptsWaiting_ = false;
    std::vector<std::function<void()>> news_;
    std::vector<std::shared_ptr<Node>> removed_;
    std::vector<std::string> faults_;
    std::map<std::type_index, void*> slots_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> instances_;
};

Stage& stage();
/// The platform of the running game.
platform::Platform& outside();
/// Milliseconds of game time.
double now();
/// Whether the game's clock has got to this time, rounding errors aside.
bool reached(double milliseconds);
double random();
void log(std::string_view line);

/// The game's one `T` if it has been made or provided, else null.
template <class T>
T* existing() {
    return static_cast<T*>(Runtime::current().slot(typeid(T)));
}

/// The game's one `T`, made from the arguments at first use and destroyed with the game.
template <class T, class... Args>
T& instanceOf(Args&&... args) {
    if (!existing<T>()) Runtime::current().own(typeid(T), std::make_shared<T>(std::forward<Args>(args)...));
    return *existing<T>();
}

/// Offers an object that lives as long as the game to lower layers, under one of their interfaces.
template <class Interface>
void provide(std::type_identity_t<Interface>& object) {
    Runtime::current().slot(typeid(Interface)) = &object;
}

[[noreturn]] void throwNotProvided(const std::type_info& type);

template <class Interface>
Interface& provided() {
    if (Interface* object = existing<Interface>()) return *object;
    throwNotProvided(typeid(Interface));
}

/// Wraps a handler for a platform service: whenever the service calls it, the handler runs at the start of
/// the next frame, if its owner and the game are still there.
template <class... Args, class Owner, class Function>
std::function<void(Args...)> onNextFrame(Owner& owner, Function function) {
    return [game = Weak(&Runtime::current()), handler = Handler<Args...>(owner, function)](Args... args) {
        if (game) game->post([handler, args...] { handler(args...); });
    };
}

/// The handler gets a `platform::HttpReply`.
template <class Owner, class Function>
void fetch(const platform::HttpRequest& request, Owner& owner, Function function) {
    outside().http.send(request, onNextFrame<platform::HttpReply>(owner, function));
}

}  // namespace engine
