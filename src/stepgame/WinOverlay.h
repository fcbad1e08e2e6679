#pragma once

#include "engine/Clip.h"

namespace stepgame {

/// The cheer after each scene. It leaves the middle free, where the child's work stands.
class WinOverlay final : public engine::Clip {
public:
    WinOverlay();

    void open();
    void close();
};

}  // namespace stepgame
