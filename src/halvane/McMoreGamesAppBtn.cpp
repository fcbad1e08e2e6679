/*
 * Builds one row out of a card, an icon, a spinner, a title, a badge and an install button, then
 * fills it for a given game. The timeline names the children, and the constructor and the drawing
 * methods find them by those names. The constructor writes the fixed labels once; draw sets what
 * depends on the game. The spinner does not turn by itself: it shows the frame that the caller
 * passes in.
 */
#include "halvane/McMoreGamesAppBtn.h"

#include "engine/Picture.h"
#include "halvane/localization/LocHALVANE.h"
#include "halvane/utils/LoadImage.h"
#include "props/Buttons.h"

namespace halvane {
namespace {

using namespace engine;
using localization::LocHALVANE;
namespace palette = props::palette;

constexpr double middle = 54;
/// Darker than the palette's, so that small white letters can be read on it.
constexpr Color installGreen = 0x45AD4A;

// The colours repeat when the entries outnumber them, and an entry keeps its colour whichever row
// draws it.
Art card(int entry) {
    return art("halvane/row", palette::rainbow[entry % palette::rainbow.size()]);
}

Symbol whiteLabel(double width, double height, double size) {
    return textField(width, height, {.size = size, .color = 0xFFFFFF, .align = Align::Center});
}

Symbol iconHolder() {
    Timeline t;
    t.add("skeleton", art("halvane/skeleton"));
    t.add("picture", make<BitmapView>());
    return t;
}

Symbol spinner() {
    constexpr int frames = McMoreGamesAppBtn::spinnerFrames;
    Timeline t("Spinner", frames);
    // The last frame stops one step short of a full turn. With 19 frames it stands at about 341
    // degrees, 18 steps of 18.9, so going back to frame 1 is one more equal step.
    t.add(art("halvane/spinner")).key(frames, Ease::Linear).rotate(360.0 * (frames - 1) / frames);
    return t;
}

Symbol badge() {
    Timeline t;
    t.add(art("halvane/badge"));
    // Half the field's size to the left and up centres the text on the origin, the point the badge
    // is placed by.
    t.add("txt", whiteLabel(92, 52, 23)).at(-46, -26);
    return t;
}

Symbol installButton() {
    Timeline t;
    t.add(art("props/ui/button_wide", installGreen)).scale(0.68);
    t.add(art("halvane/icon_install")).at(-70, 1).scale(0.8);
    t.add("txt", whiteLabel(148, 58, 24)).at(-52, -30);
    return t;
}

Timeline timeline() {
    Timeline t("McMoreGamesAppBtn");
    t.add("card", card(0)).at(640, middle);
    t.add("ico", iconHolder()).at(204, middle);
    t.add("loadingCircle", spinner()).at(204, middle).showing(1);
    t.add("txtTitle", textField(500, 56, {.size = 34, .color = palette::chocolate, .bold = true}))
        .at(284, middle - 21);
    t.add("featured", badge()).at(838, middle).rotate(-8);
    t.add("btnInstall", installButton()).at(1016, middle - 1);
    return t;
}

}  // namespace

McMoreGamesAppBtn::McMoreGamesAppBtn() : Clip(timeline()) {
    handCursor = true;
    childrenTakePointer = false;
    LocHALVANE::INS().writeLabel(child<TextField>("btnInstall.txt"), LocHALVANE::IDS_TR_INSTALL);
    LocHALVANE::INS().writeLabel(child<TextField>("featured.txt"), LocHALVANE::IDS_TR_NEW);
}

void McMoreGamesAppBtn::draw(int entry, const GameInfo* game) {
    entry_ = entry;
    game_ = game;
    // Rows without a game return early below, because drawIcon reads through the game pointer.
    visible = game != nullptr;
    child<TextField>("txtTitle").setText(game ? game->title : "");
    if (!game) return;
    child<Picture>("card").setArt(card(entry));
    child("featured").visible = game->featured != 0;
    drawIcon();
}

void McMoreGamesAppBtn::drawIcon() {
    Node& skeleton = child("ico.skeleton");
    // Skeleton and spinner stand in for the picture and disappear together once there is one.
    skeleton.visible = child("loadingCircle").visible = !game_->icon_bmp;
    // The skeleton gives the picture its box, even while it is hidden itself.
    utils::showStretched(child<BitmapView>("ico.picture"), game_->icon_bmp, skeleton.localBox());
}

void McMoreGamesAppBtn::turnSpinnerTo(int frame) {
    if (Clip& circle = clip("loadingCircle"); circle.shown()) circle.gotoAndStop(frame);
}

}  // namespace halvane
