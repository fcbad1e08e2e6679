#pragma once

#include "engine/Clip.h"

namespace shell {

/// The break between the step game's last scene and the decoration.
class MidLoadingScreen final : public engine::Clip {
public:
    MidLoadingScreen();

private:
    static engine::Timeline timeline();
    void open();
    void onDown(engine::Event& event);
    void disableAd() { close(); }
    void close();
};

}  // namespace shell
