#pragma once

#include "engine/Bitmap.h"

namespace halvane::utils {

/// Fetches a picture over http or https. `arrived` is not called when that fails or the reply is no picture.
void loadImage(const std::string& address, engine::Handler<const engine::Bitmap&> arrived);

/// Shows the picture, or nothing, stretched over a rectangle of the view's parent.
void showStretched(engine::BitmapView& view, const std::optional<engine::Bitmap>& picture,
                   const engine::Rect& area);

}  // namespace halvane::utils
