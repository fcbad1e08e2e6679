#pragma once

#include "engine/Symbol.h"
#include "quarnel/API.h"

namespace quarnel::commonLink {

/// A button of any look that asks for the more-games screen.
class LogoBtn : public engine::Node {
public:
    explicit LogoBtn(const engine::Symbol& look) {
        add(look.create());
        on(engine::events::click, *this, [] { API::eventListener().send(GameType::MORE_GAME); });
    }

    std::string type() const override { return "LogoBtn"; }
};

}  // namespace quarnel::commonLink
