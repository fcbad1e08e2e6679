/*
 * Ties the text engine to its language chooser: a language added to the engine also becomes a
 * button, and a click on that button comes back through changeLang to languageChanged, which
 * updates the box.
 */
#include "localization/Localization.h"

namespace localization {

Localization::Localization(int columns, MenuAlignment alignment)
    : TextEngine(Initials::AsciiAfterWhiteSpace),
      chooser_(std::make_shared<McComboBox>(*this, McComboBox::OnChoice(*this, &Localization::changeLang),
                                            columns, alignment)) {}

std::shared_ptr<McComboBox> Localization::mcComboBox() {
    redrawTextFieldsText();
    return chooser_;
}

void Localization::addLanguage(std::string_view fileLabel, std::string_view iconLabel,
                               std::string_view shortCode, std::string_view longName) {
    // The qualifier matters: a plain addLanguage would call this method again without end.
    chooser_->addLang(TextEngine::addLanguage(fileLabel, iconLabel, shortCode, longName));
}

void Localization::languageChanged(const LocLanguage& lang) {
    chooser_->redrawChosenLang(lang);
}

}  // namespace localization
