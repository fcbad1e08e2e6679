/*
 * Builds a wide button whose caption is filled in when the label runs, not when the symbol is
 * made: frame 1 schedules the lookup of the key.
 */
#include "shell/LocalizedLabel.h"

#include "engine/Timers.h"
#include "shell/GameMain.h"

namespace shell {

using namespace engine;

Symbol captionedButton(props::Icon icon, Color color, std::string_view key, double textSize) {
    Timeline label("LocalizedLabel");
    label.add("txt", props::captionField()).setUp([=](Node& field) {
        static_cast<TextField&>(field).setFormat({.size = textSize});
    });
    // The script outlives this call, so it keeps its own copy of the key.
    label.script(1, [key = std::string(key)](Clip& self) {
        delay(0, self, [&self, key] {
            constexpr int maxLines = 5;
            game().locTx(self.child<TextField>("txt"), key, maxLines, localization::TextCase::CASE_UP);
        });
    });
    return props::wideButton(icon, color, label);
}

}  // namespace shell
