/*
 * Recognises iOS by the text "iOS" in the device's manufacturer string.
 */
#include "ads/Host.h"

#include "engine/Runtime.h"

namespace ads {

bool runsOnIos() {
    return engine::outside().device.manufacturer.find("iOS") != std::string::npos;
}

}  // namespace ads
