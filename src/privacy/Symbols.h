#pragma once

#include "engine/Symbol.h"

namespace privacy {

inline constexpr engine::Color ink = 0x5A3624;
inline constexpr engine::Color honey = 0xFFCE52;

engine::Symbol BtnMainPrivacy();
engine::Symbol BtnMainConsent();
/// Dims the game under a popup and keeps presses from it.
engine::Symbol McBgCover();

// The artwork of the input elements, centred on the origin.
engine::Symbol McScroll();
engine::Symbol McAge9();
engine::Symbol McAge20();
engine::Symbol McParentsTask();

}  // namespace privacy
