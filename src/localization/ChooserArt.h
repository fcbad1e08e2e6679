#pragma once

#include "engine/Timeline.h"

namespace localization {

inline constexpr engine::Rect buttonArea{0, -15, 134, 30};

/// The frame of a flag clip for a language that has none of its own.
inline constexpr std::string_view missingFlag = "gg";

/// Frames: closed, open. Children: `popup` with its `panel`, `flag`, `txt`.
engine::Timeline LocComboBoxMc();

/// Frames: normal, pointed at. Children: `flag`, `txt`, `msk`.
engine::Timeline LocBtnMc();

}  // namespace localization
