/*
 * Maps the names used in descriptions to artwork, with pictures and vectors in separate lists, so
 * a name from one is not found through the other. An unknown name gives no artwork, and
 * `HalArtwork` then shows nothing.
 */
#include "privacy/elements/HalPicBase.h"

#include "privacy/Symbols.h"
#include "props/Palette.h"

namespace privacy::HalPicBase {

using engine::art;

std::optional<engine::Art> getPic(std::string_view name) {
    if (name == "BmpBgDark") return art("privacy/ribbon");
    // One drawing can serve several names through its colour, as the card does for honey and blue
    // below.
    if (name == "BmpBgHoney") return art("privacy/note", honey);
    if (name == "BmpBtnHoney") return art("props/ui/button_wide", honey);
    if (name == "BmpFlagUp") return art("privacy/box_empty");
    if (name == "BmpFlagDown") return art("privacy/box_ticked");
    return std::nullopt;
}

std::optional<engine::Art> getVec(std::string_view name) {
    if (name == "VecBgHoney") return art("privacy/card", honey);
    if (name == "VecBgBlue") return art("privacy/card", props::palette::blue);
    return std::nullopt;
}

}  // namespace privacy::HalPicBase
