#pragma once

#include "props/Buttons.h"

namespace shell {

/// A wide button that shows the text of this key of the string table.
engine::Symbol captionedButton(props::Icon icon, engine::Color color, std::string_view key,
                               double textSize = 34);

}  // namespace shell
