/*
 * Gives each element its common properties and turns presses into commands for the controller.
 * `onStart` is run as soon as it is set and is not stored, while `onPress` waits for a press.
 */
#include "privacy/elements/HalEf.h"

#include "privacy/CtrlEU.h"

namespace privacy {

HalEf::HalEf() {
    properties.list("clicked", clicked);
    properties.list("onStart", {},
                    [](const Value& commands) { CtrlEU::INS().parseCmdList(asText(commands)); });
    properties.list("onPress", {}, [this](const Value& commands) { onPress = asText(commands); });
    properties.list(
        "onEf", [this] { return onEf_; }, [this](const Value& commands) { onEf_ = asText(commands); });
    on(engine::events::press, *this, [this] {
        // Set before the commands run, so that they can already read `clicked` as true.
        clicked = true;
        if (!onPress.empty()) CtrlEU::INS().parseCmdList(onPress);
    });
}

void HalEf::dispose() {
    off(engine::events::press, *this);
}

}  // namespace privacy
