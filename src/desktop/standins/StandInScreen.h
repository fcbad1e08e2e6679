#pragma once

#include "engine/Clip.h"

namespace desktop {

/// A screen of an outside service: it lies above the whole game and takes the Back key.
class StandInScreen final : public engine::Clip {
public:
    struct Choice {
        std::string button;
        std::function<void()> action;
        bool closes = true;
    };

    /// Back does what the first choice does.
    StandInScreen(engine::Timeline look, std::vector<Choice> choices);

private:
    void choose(const Choice& choice);
};

/// A card that says it is no real ad. Its buttons are `standin_close` and `standin_picture`.
engine::Timeline standInAd(const std::string& network, engine::Color color);

/// A line of text centred on the origin.
engine::Symbol standInText(const std::string& text, double size, engine::Color color = 0x6B3A5B);
/// Nearly as high as the stage, and centred on the origin.
engine::Symbol standInCard(const std::string& title, engine::Color color);

}  // namespace desktop
