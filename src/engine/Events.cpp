/*
 * Keeps listeners in order of priority and hands events to those of the matching type. Adding,
 * removing and dispatching share one list, and a dispatch works from weak references to its
 * entries, so handlers may change the list meanwhile. Handlers run through the current Runtime,
 * which catches their exceptions and settles the game afterwards.
 */
#include "engine/Events.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

void Dispatcher::add(Listener listener) {
    // Entries of dead owners go first, so that a new owner at a reused address is not taken for an
    // old one.
    std::erase_if(listeners_, [](const auto& known) { return !known->handler.alive(); });
    for (const auto& known : listeners_) {
        if (known->type == listener.type && known->owner == listener.owner &&
            known->identity == listener.identity) {
            // Only the handler changes; the entry keeps its position and its earlier priority.
            known->handler = std::move(listener.handler);
            return;
        }
    }
    // Stops at the first lower priority, so equals hear in the order they were added: a 5 put into
    // 9, 5, 1 lands before the 1.
    const auto place = std::ranges::find_if(
        listeners_, [&](const auto& known) { return known->priority < listener.priority; });
    listeners_.insert(place, std::make_shared<Listener>(std::move(listener)));
}

void Dispatcher::off(std::string_view type, const Tracked& owner) {
    std::erase_if(listeners_,
                  [&](const auto& known) { return known->type == type && known->owner == &owner; });
}

void Dispatcher::remove(std::string_view type, const Tracked& owner, const std::string& identity) {
    std::erase_if(listeners_, [&](const auto& known) {
        return known->type == type && known->owner == &owner && known->identity == identity;
    });
}

bool Dispatcher::listens(std::string_view type) const {
    return std::ranges::any_of(
        listeners_, [&](const auto& known) { return known->type == type && known->handler.alive(); });
}

void Dispatcher::dispatch(Event& event) {
    // A listener added on the way does not hear this event, and neither does one removed on the way.
    std::vector<std::weak_ptr<Listener>> audience;
    for (const auto& known : listeners_) {
        if (known->type == event.type) audience.push_back(known);
    }
    // Without listeners no Runtime is asked for, so such a dispatch also works when no game is
    // running.
    if (audience.empty()) return;

    Runtime& game = Runtime::current();
    // The outer run holds back frame scripts and freeing until the whole audience has heard; the
    // inner ones confine an exception to its own handler.
    game.run([&] {
        for (const auto& listener : audience) {
            if (event.stopped || listener.expired()) continue;
            // A copy, so that the handler survives when it removes its own listener while running.
            const auto handler = listener.lock()->handler;
            game.run([&] { handler(event); });
        }
    });
}

void Dispatcher::dispatch(std::string_view type) {
    Event event{type};
    event.target = event.currentTarget = dynamic_cast<Node*>(this);
    dispatch(event);
}

}  // namespace engine
