#pragma once

#include "localization/McComboBox.h"
#include "localization/TextEngine.h"

namespace localization {

/// A text engine with a language chooser.
class Localization : public TextEngine {
public:
    /// Rewrites every text and hands out the one chooser; adding it to a parent takes it from the last.
    std::shared_ptr<McComboBox> mcComboBox();

protected:
    explicit Localization(int columns = 3, MenuAlignment alignment = MenuAlignment::Center);

    /// Also gives the language a button in the chooser.
    void addLanguage(std::string_view fileLabel, std::string_view iconLabel, std::string_view shortCode,
                     std::string_view longName);

private:
    void languageChanged(const LocLanguage& lang) override;

    std::shared_ptr<McComboBox> chooser_;
};

}  // namespace localization
