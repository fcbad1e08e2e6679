#include "shell/LocalizedLabel.h"

#include "engine/Timers.h"
#include "localization/TranslateClass.h"

namespace shell {

using namespace engine;
using localization::TranslateClass;

Symbol captionedButton(props::Icon icon, Color color, std::string_view key) {
    Timeline label("LocalizedLabel");
    label.add("txt", props::captionField());
    label.script(1, [key = std::string(key)](Clip& self) {
        delay(0, self, [&self, key] {
            constexpr int maxLines = 5;
            TranslateClass::instance().locText(self.child<TextField>("txt"), key, maxLines,
                                               TranslateClass::CASE_UP);
        });
    });
    return props::wideButton(icon, color, label);
}

}  // namespace shell
