/*
 * Creates the artwork of an input element and offers it to descriptions as `mc`.
 */
#include "privacy/elements/HalInput.h"

namespace privacy {

HalInput::HalInput(const engine::Symbol& artwork) : mc(add(artwork.create())) {
    mc.name = "mc";
    properties.listArtwork("mc", mc);
}

void HalInput::dispose() {
    // Reaches direct children only, so keys must not be nested deeper in the artwork.
    for (const auto& key : mc.children()) key->off(engine::events::press, *this);
    HalEf::dispose();
}

}  // namespace privacy
