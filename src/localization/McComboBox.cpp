/*
 * Builds the language box and its popup of buttons, and turns a click on a button into a call of
 * the change handler. Pointer events only set a flag; the frame handler reads it and fades the
 * popup in or out, so the two never compete over its state. Names are written through the text
 * engine, which remembers their fields and refits them later.
 */
#include "localization/McComboBox.h"

#include "engine/Runtime.h"
#include "localization/ChooserArt.h"

namespace localization {

using namespace engine;

namespace {

constexpr int buttonTextSize = 12;
constexpr int faceTextSize = 20;
constexpr double bandWidth = 150;
constexpr double firstRowY = -26;
constexpr double rowStep = 30;
constexpr double panelMargin = 12;
/// The panel ends behind the box, so the pointer crosses no gap on its way up.
constexpr double panelBottom = 5;
// Two frames take the alpha from 0 to 1 or back. On the way out a third frame hides the popup.
constexpr double fadeStep = 0.5;

void showFlag(Clip& flag, const std::string& iconLabel) {
    const bool known = flag.hasLabel(iconLabel);
    if (!known) logError("flag is missing: " + iconLabel);
    flag.gotoAndStop(known ? iconLabel : missingFlag);
}

}  // namespace

// The popup starts hidden at alpha 0, the same state in which fadePopUp leaves it after fading
// out. The engine refits its areas whenever the box is added to the stage.
McComboBox::McComboBox(TextEngine& loc, OnChoice eventChangeLang, int columns, MenuAlignment alignment)
    : Clip(LocComboBoxMc()),
      _loc(loc),
      _eventChangeLang(std::move(eventChangeLang)),
      columns_(columns),
      _alignment(alignment),
      buttonSymbol_(LocBtnMc()),
      _selectPopUp(child("popup")) {
    name = "locBox";
    handCursor = true;
    stop();
    _selectPopUp.setAlpha(0);
    _selectPopUp.visible = false;
    on(events::over, *this, [this] { _selectPopUpShow = true; });
    on(events::out, *this, [this] { _selectPopUpShow = false; });
    on(events::addedToStage, _loc, &TextEngine::redrawAreas);
    stage().on(events::frame, *this, &McComboBox::fadePopUp);
}

void McComboBox::addLang(const LocLanguage& lang) {
    // The cast throws if the symbol makes something that is not a Clip.
    auto& button = dynamic_cast<Clip&>(_selectPopUp.add(buttonSymbol_.create()));
    button.name = lang.iconLabel;
    button.stop();
    _loc.writeInArea(button.child<TextField>("txt"), lang.longName, 1, buttonTextSize);
    showFlag(button.clip("flag"), lang.iconLabel);
    arm(button, lang);
    place(button);
}

void McComboBox::redrawChosenLang(const LocLanguage& lang) {
    // A label that the box lacks leaves the flag already shown, whereas a button falls back on
    // missingFlag.
    if (Clip& flag = clip("flag"); flag.hasLabel(lang.iconLabel)) flag.gotoAndStop(lang.iconLabel);
    _loc.writeInArea(child<TextField>("txt"), _loc.inCase(lang.longName, TextCase::CASE_UP), 1, faceTextSize);
}

void McComboBox::arm(Clip& button, const LocLanguage& lang) {
    Node& msk = button.child("msk");
    // The handler holds a reference to the language, not a copy, so the language must stay at its
    // address.
    msk.on(events::click, _loc, [this, &lang] { choose(lang); });
    msk.on(events::over, button, [&button] { button.gotoAndStop(2); });
    msk.on(events::out, button, [&button] { button.gotoAndStop(1); });
}

// Fills rows from left to right and stacks them upwards. With three columns the fifth button has
// count 4, so it gets row 1, column 1 and y = -26 - 30 = -56.
void McComboBox::place(Node& button) {
    const int row = buttonCount_ / columns_;
    const int column = buttonCount_ % columns_;
    ++buttonCount_;
    const double rowWidth = columns_ * buttonArea.width;
    const double left = _alignment == MenuAlignment::Center ? (bandWidth - rowWidth) / 2 : 0;
    button.setPosition({left + column * buttonArea.width, firstRowY - row * rowStep});

    Node& panel = _selectPopUp.child("panel");
    // The panel is fitted again for each button, so its top follows the newest row. Its height is
    // the distance down to panelBottom: a top at -100 gives 105.
    panel.setPosition({left - panelMargin, button.y() + buttonArea.y - panelMargin});
    panel.setWidth(rowWidth + 2 * panelMargin);
    panel.setHeight(panelBottom - panel.y());
}

void McComboBox::choose(const LocLanguage& lang) {
    _eventChangeLang(lang);
    _selectPopUp.setAlpha(0);
    _selectPopUp.visible = false;
    // Without this the next frame would open the popup again, as the pointer may still be over the
    // box.
    _selectPopUpShow = false;
}

void McComboBox::fadePopUp() {
    if (!visible || !onStage()) return;
    const double alpha = _selectPopUp.alpha();
    if (_selectPopUpShow) {
        _selectPopUp.visible = true;
        if (alpha < 1) _selectPopUp.setAlpha(alpha + fadeStep);
    } else if (alpha > 0) {
        _selectPopUp.setAlpha(alpha - fadeStep);
    } else {
        _selectPopUp.visible = false;
    }
    // The box stays on its second frame until the popup has faded out and been hidden.
    gotoAndStop(_selectPopUp.visible ? 2 : 1);
}

}  // namespace localization
