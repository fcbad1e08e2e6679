#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Stage.h"

namespace quarnel {

namespace GameType {

/// Its data is a step number.
inline constexpr std::string_view NEXT_GAME = "NEXT_GAME";
inline constexpr std::string_view MORE_GAME = "MORE_GAME";
/// A step change waits until the event's `copyEvent` is sent with the same data.
inline constexpr std::string_view MID_LOADING = "MID_LOADING";

}  // namespace GameType

struct BusEvent {
    int data = 0;
    std::string dataType;
    std::string copyEvent;
};

class EventBus {
public:
    /// Drops every handler.
    void refersh() { handlers_.clear(); }

    template <class Owner, class Function>
    void add(std::string_view type, Owner& owner, Function function) {
        handlers_.emplace_back(type, engine::Handler<const BusEvent&>(owner, function));
    }

    void send(std::string_view type, int data = 0, std::string dataType = {}, std::string copyEvent = {});

private:
    std::vector<std::pair<std::string, engine::Handler<const BusEvent&>>> handlers_;
};

class MouseManager {
public:
    /// A game starts with empty hands, on a host whose children can be pressed.
    void Init(engine::Stage& stage, engine::Node& host);
};

namespace API {

EventBus& eventListener();
MouseManager& mouseManager();

}  // namespace API

}  // namespace quarnel
