#pragma once

#include "engine/Node.h"
#include "quarnel/MusicController.h"

namespace stepgame {

/// A button of the two closing screens: it blips when the pointer comes over it and acts on a click.
inline void armScreenButton(engine::Node& button, engine::Callback action) {
    button.on(engine::events::over, button, [] { quarnel::music().play("Do", 1); });
    button.on(engine::events::click, button, [action = std::move(action)] { action(); });
}

}  // namespace stepgame
