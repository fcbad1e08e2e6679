#pragma once

#include "engine/Clip.h"
#include "localization/TextEngine.h"

namespace localization {

enum class MenuAlignment { Center, Left };

/// The language chooser: a box with the current flag and name that opens a popup of flag buttons above itself
/// while it is pointed at or was touched last. A button is named by its flag label: `popup.es_ar`.
///
/// It is drawn small, to be placed at a scale of 1.3 or more. The box covers x -32 to 182 and y -2 to 50; the
/// game's popup covers x -138 to 288 and reaches up to y -293.
class McComboBox : public engine::Clip {
public:
    using OnChoice = engine::Handler<const LocLanguage&>;

    McComboBox(TextEngine& loc, OnChoice eventChangeLang, int columns, MenuAlignment alignment);

    /// The language must outlive the chooser's use.
    void addLang(const LocLanguage& lang);
    void redrawChosenLang(const LocLanguage& lang);

private:
    void arm(engine::Clip& button, const LocLanguage& lang);
    void place(engine::Node& button);
    void choose(const LocLanguage& lang);
    void fadePopUp();

    TextEngine& _loc;
    OnChoice _eventChangeLang;
    int columns_;
    MenuAlignment _alignment;
    engine::Symbol buttonSymbol_;
    engine::Node& _selectPopUp;
    bool _selectPopUpShow = false;
    int buttonCount_ = 0;
};

}  // namespace localization
