#pragma once

#include "engine/Symbol.h"
#include "props/Palette.h"

namespace props {

enum class Icon {
    Play,
    Next,
    Left,
    Right,
    Up,
    Down,
    Tick,
    Cross,
    Replay,
    Home,
    MoreGames,
    Camera,
    Reset,
    Music,
    Effects,
    Off,
    Gear,
};

/// White, and sized for a round button of the usual diameter.
engine::Art icon(Icon which);

// A button has its origin in its middle and dips under the finger. It has no listeners of its own, and
// every press on it goes to the button itself.

/// Makes a button of any look.
engine::Symbol button(engine::Symbol look);

engine::Symbol roundButton(Icon which, engine::Color color = palette::pink, double diameter = 100);
/// With a picture of the caller's, drawn for a diameter of 100.
engine::Symbol roundButton(engine::Symbol picture, engine::Color color, double diameter = 100);

/// 320 x 108, with the icon on the left. The caption's origin is the top left corner of `captionField`; it
/// becomes the descendant "look.label".
engine::Symbol wideButton(Icon which, engine::Color color, engine::Symbol caption);
engine::Symbol captionField();

/// A square button that shows the picture as large as it fits.
engine::Symbol choiceTile(engine::Symbol picture, engine::Color color = palette::violet, double side = 124);
/// The golden frame around the tile that was chosen.
engine::Symbol chosenMark(double side = 124);

/// A board for tiles, centred on the origin. Its corners look best near 440 x 330.
engine::Symbol panel(double width, double height, engine::Color color = palette::violet);

/// The picture, centred on the origin and scaled to fit.
engine::Symbol fitted(engine::Symbol picture, double width, double height);

/// Swells and shrinks gently, to say "press me". The look becomes the child "pulse".
engine::Symbol pulsing(engine::Symbol look);

}  // namespace props
