/*
 * Puts the finished cake and its buttons on the container's final frame, then runs that frame as
 * the end screen. The frame script stops the container and calls open(), which finds the buttons
 * through parent(), so they have to be siblings of this node. Saving draws the stage without its
 * controls, encodes it as JPEG and hands it to the platform. The result comes back to
 * onSaveEnded(), where a failure slides in a notice.
 */
#include "stepgame/finalShow/FinalScreen.h"

#include "engine/Runtime.h"
#include "localization/TranslateClass.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "quarnel/JPGEncoder.h"
#include "stepgame/Host.h"
#include "stepgame/StepContainer.h"
#include "stepgame/decoration/ScreenButton.h"
#include "stepgame/finalShow/FinalCakeShow.h"

namespace stepgame {

using namespace engine;
using namespace props;
using localization::TranslateClass;

namespace {

constexpr Point savePlace{1130, 380};
constexpr Point replayPlace{150, 380};
constexpr int jpegQuality = 100;

/// Shows the camera, and now and then the way to a new game.
Symbol wanderingHand() {
    constexpr Point offCentre{34, 38};
    // The save button gets frames 1 to 140 and the replay button the other 56. The two spans have
    // to meet, or the hand would vanish in between.
    Timeline t("WanderingHand", 196);
    t.add(tapHint()).until(140).at(savePlace + offCentre);
    t.add(tapHint()).from(141).at(replayPlace + offCentre);
    return t;
}

Symbol failureNotice() {
    Timeline t("FailureNotice");
    t.add(art("stepgame/decoration/notice"));
    t.add(icon(Icon::Camera)).at(-290, 0).scale(1.1);
    t.add(icon(Icon::Off)).at(-290, 0).scale(1.3);
    // The words are filled in later, through the name txt. The y of -55 is half the height of 110,
    // which centres the field on the icons.
    t.add("txt", textField(560, 110, {.size = 34, .color = 0xA02A3C, .bold = true, .align = Align::Center}))
        .at(-216, -55);
    return t;
}

/// The container's buttons and hint, and the root's sound toggles.
std::vector<Node*> shownControls(const Node& container) {
    std::vector<Node*> controls;
    // Both levels are searched, so the container must have a parent.
    for (const Node* holder : std::initializer_list<const Node*>{&container, container.parent()}) {
        for (const auto& child : holder->children()) {
            // Controls that are hidden already are left out, so photograph() does not switch them
            // on afterwards.
            if (child->visible && child->tier() == Tier::Controls) controls.push_back(child.get());
        }
    }
    return controls;
}

Bitmap photograph(const Node& container) {
    Bitmap picture(static_cast<int>(stageWidth), static_cast<int>(stageHeight), palette::white);
    const std::vector<Node*> controls = shownControls(container);
    // The list has to be taken before this loop, since shownControls() would find nothing once
    // they are hidden. The guide is one of them, so its hand and notice stay out of the picture
    // too.
    for (Node* control : controls) control->visible = false;
    picture.draw(stage());
    for (Node* control : controls) control->visible = true;
    return picture;
}

}  // namespace

void FinalScreen::place(Timeline& container) {
    const auto addControl = [&](const char* name, const Symbol& symbol, Point at) {
        container.add(name, symbol).frame(finalFrame).at(at).tier(Tier::Controls);
    };
    container.add("Show", make<FinalCakeShow>()).frame(finalFrame);
    addControl("btnSave", button(pulsing(roundButton(Icon::Camera, palette::pink, 150))), savePlace);
    addControl("btnReplay", roundButton(Icon::Replay, palette::green, 130), replayPlace);
    addControl("btnMore", roundButton(Icon::MoreGames, palette::violet), {1212, 184});
    addControl("guide", make<FinalScreen>(), {});
    // The buttons and the guide sit on this same frame, so open() can look them up by name.
    container.script(finalFrame, [](Clip& self) {
        self.stop();
        self.child<FinalScreen>("guide").open();
    });
}

void FinalScreen::open() {
    // The hand lies above the buttons and would otherwise catch presses meant for them.
    ignorePointer();
    add(wanderingHand().create());
    provided<Host>().reachedEndScreen();
    quarnel::music().play("Xiao", 1);
    armScreenButton(parent()->child("btnSave"), {*this, &FinalScreen::save});
    armScreenButton(parent()->child("btnReplay"), {*this, [] { provided<Host>().screen_fun1(); }});
    armScreenButton(parent()->child("btnMore"), {*this, [] { provided<Host>().btnLinkHandler(); }});
}

void FinalScreen::save() {
    outside().system.saveFile("traceImg.jpg", quarnel::JPGEncoder(jpegQuality).encode(photograph(*parent())),
                              onNextFrame<platform::SaveResult>(*this, &FinalScreen::onSaveEnded));
}

void FinalScreen::onSaveEnded(platform::SaveResult result) {
    // An old notice goes whatever the result, so a later success clears it and repeated failures
    // do not pile up.
    if (Node* earlier = find("notice")) earlier->remove();
    if (result != platform::SaveResult::Failed) return;
    Node& notice = add(failureNotice().create());
    notice.name = "notice";
    // Starts centred, 80 below the bottom edge, and rises from there to y 670.
    notice.setPosition({stageWidth / 2, stageHeight + 80});
    tween(notice, 0.4, {.y = 670}, Ease::Back);
    TranslateClass::instance().locText(notice.child<TextField>("txt"),
                                       TranslateClass::IDS_TR_PICTURE_NOT_SAVED, 2);
}

}  // namespace stepgame
