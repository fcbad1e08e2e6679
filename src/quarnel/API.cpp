/*
 * Passes named events to their handlers through one shared bus, and readies the stage for a game.
 */
#include "quarnel/API.h"

#include "engine/Runtime.h"

namespace quarnel {

void EventBus::send(std::string_view type, int data, std::string dataType, std::string copyEvent) {
    const BusEvent event{data, std::move(dataType), std::move(copyEvent)};
    // A handler may add to the bus or refresh it.
    const auto listening = handlers_;
    for (const auto& [wanted, handler] : listening) {
        if (wanted == type) handler(event);
    }
}

void MouseManager::Init(engine::Stage& stage, engine::Node& host) {
    stage.stopDrag();
    host.childrenTakePointer = true;
}

EventBus& API::eventListener() {
    return engine::instanceOf<EventBus>();
}

MouseManager& API::mouseManager() {
    return engine::instanceOf<MouseManager>();
}

}  // namespace quarnel
