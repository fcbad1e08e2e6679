#pragma once

#include "engine/Clip.h"

namespace privacy {

/// The gear in a corner, whose menu leads back to the policy and the consent popups. It is added to a holder
/// whose first child marks the place, and takes the holder away when the holder's screen shows another frame.
class BtnConfig final : public engine::Clip {
public:
    BtnConfig();

private:
    void start();
    void place();
    void showMenu(bool shown);
    void layOutMenu();
    void watchScreen();

    Clip& menu;
    Clip& btnConfig;
    /// Clockwise from 1, the top left.
    int quarter_ = 1;
    engine::Weak<Clip> screen_;
    int screenFrame_ = 0;
};

using BtnConfigMc = BtnConfig;

}  // namespace privacy
