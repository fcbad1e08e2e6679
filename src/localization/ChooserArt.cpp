#include "localization/ChooserArt.h"

namespace localization {

using namespace engine;

namespace {

struct Flag {
    std::string_view label;
    const char* picture;
};

/// cmake/Assets.cmake lists the countries whose flags are built in.
constexpr Flag flags[] = {
    {missingFlag, "localization/flag_missing"},
    {"en_us", "flags/us"},
    {"da", "flags/dk"},
    {"de", "flags/de"},
    {"en_uk", "flags/gb"},
    {"es", "flags/es"},
    {"es_ar", "flags/ar"},
    {"es_mx", "flags/mx"},
    {"fr", "flags/fr"},
    {"it", "flags/it"},
    {"pl", "flags/pl"},
    {"hu", "flags/hu"},
    {"nl", "flags/nl"},
    {"nb", "flags/no"},
    {"br", "flags/br"},
    {"pt", "flags/pt"},
    {"ru", "flags/ru"},
    {"sv", "flags/se"},
    {"fi", "flags/fi"},
    {"tr", "flags/tr"},
    {"ms", "flags/my"},
    {"zh", "flags/cn"},
    {"ja", "flags/jp"},
    {"ko", "flags/kr"},
    {"ar", "localization/flag_arabic"},
    {"th", "flags/th"},
    {"hi", "flags/in"},
};

constexpr Rect flagWindow = Rect::around({}, 24, 18);

void fillFlagWindow(Node& picture) {
    picture.setWidth(flagWindow.width);
    picture.setHeight(flagWindow.height);
    picture.setPosition(Point{} - picture.pose().matrix().map(picture.localBox()).centre());
}

Symbol flagClip() {
    Timeline t("Flag", static_cast<int>(std::size(flags)));
    int frame = 0;
    for (const Flag& flag : flags) {
        t.label(++frame, std::string(flag.label));
        t.add(art(flag.picture)).frame(frame).setUp(fillFlagWindow);
    }
    t.add(art("localization/flag_frame"));
    return t;
}

Symbol popup() {
    Timeline t("SelectPopUp");
    t.add("panel", art("localization/panel"));
    return t;
}

}  // namespace

Timeline LocComboBoxMc() {
    Timeline t("McComboBox", 2);
    t.add("popup", popup());
    t.add(art("localization/box"));
    t.add(art("localization/arrow")).at(163, 22).key(2).rotate(180);
    t.add("flag", flagClip()).at(4, 22).scale(1.25).showing(1).passive();
    t.add("txt", textField(130, 44, {.size = 20, .color = 0xFFFFFF, .align = Align::Center}))
        .at(23, 0)
        .passive();
    return t;
}

Timeline LocBtnMc() {
    Timeline t("LocBtnMc", 2);
    t.add(art("localization/button")).frame(1).at(buttonArea.x, buttonArea.y);
    t.add(art("localization/button_pointed")).frame(2).at(buttonArea.x, buttonArea.y);
    t.add("flag", flagClip()).at(20, -0.8).showing(1);
    // Taller than the button: scripts with marks above and below need the room, though they seldom fill it.
    t.add("txt", textField(97, 34, {.size = 12, .color = 0x6B3F8C})).at(34, -17.5).passive();
    t.add("msk", zone(buttonArea));
    return t;
}

}  // namespace localization
