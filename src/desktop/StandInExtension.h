#pragma once

#include "platform/NativeExtension.h"

namespace desktop {

/// Takes the place of the publisher's native extension, which exists only on phones. It reports that it is
/// not supported, has no device id to give and sends no notices.
std::unique_ptr<platform::ExtensionContext> createStandInExtension(std::string_view id);

}  // namespace desktop
