#pragma once

#include "engine/Clip.h"

namespace stepgame {

/// The cheer after each scene. It keeps to the wall, above the child's work.
class WinOverlay final : public engine::Clip {
public:
    WinOverlay();

    void open();
    void close();
};

}  // namespace stepgame
