#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Tracked.h"

namespace engine {

class Node;

namespace events {

// These go to the topmost object under the pointer and bubble up to the stage.
inline constexpr std::string_view press = "press";
inline constexpr std::string_view release = "release";
inline constexpr std::string_view click = "click";
inline constexpr std::string_view move = "move";
inline constexpr std::string_view over = "over";
inline constexpr std::string_view out = "out";

// These go to the object itself, also when it comes or goes inside an ancestor.
inline constexpr std::string_view addedToStage = "addedToStage";
inline constexpr std::string_view removedFromStage = "removedFromStage";

// These go to the stage only.
inline constexpr std::string_view frame = "frame";
inline constexpr std::string_view key = "key";
inline constexpr std::string_view activate = "activate";
inline constexpr std::string_view deactivate = "deactivate";
inline constexpr std::string_view exiting = "exiting";
inline constexpr std::string_view networkChange = "networkChange";

}  // namespace events

enum class Key { Back, Menu, Search, Other };

struct Event {
    std::string_view type;
    /// The object under the pointer, and the one whose listener is running.
    Node* target = nullptr;
    Node* currentTarget = nullptr;
    /// In stage units.
    Point position;
    Key key = Key::Other;

    bool stopped = false;
    bool defaultPrevented = false;

    /// No further listener hears the event, here or further up.
    void stop() { stopped = true; }
    void preventDefault() { defaultPrevented = true; }
};

class Dispatcher : public Tracked {
public:
    /// Listens for as long as `owner` lives; higher priorities hear first. A listener is known by its owner
    /// and its member function or lambda expression, and is never listed twice: the later one takes its
    /// place.
    template <class Owner, class Function>
    void on(std::string_view type, Owner& owner, Function function, int priority = 0) {
        add({std::string(type), &owner, identify(function), priority, Handler<Event&>(owner, function)});
    }

    /// Drops the owner's listeners for the type.
    void off(std::string_view type, const Tracked& owner);

    template <class Function>
    void off(std::string_view type, const Tracked& owner, Function memberFunction) {
        remove(type, owner, identify(memberFunction));
    }

    bool listens(std::string_view type) const;

    void dispatch(Event& event);
    void dispatch(std::string_view type);

private:
    struct Listener {
        std::string type;
        const Tracked* owner;
        std::string identity;
        int priority;
        Handler<Event&> handler;
    };

    template <class Function>
    static std::string identify(const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return {reinterpret_cast<const char*>(&function), sizeof function};
        } else {
            return typeid(Function).name();
        }
    }

    void add(Listener listener);
    void remove(std::string_view type, const Tracked& owner, const std::string& identity);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
