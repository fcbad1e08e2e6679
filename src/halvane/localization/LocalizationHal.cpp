#include "halvane/localization/LocalizationHal.h"

namespace halvane::localization {

void LocalizationHal::mcToBtn(engine::Clip& clip) {
    clip.handCursor = true;
    clip.childrenTakePointer = false;
    clip.on(engine::events::over, clip, [&clip] { clip.gotoAndStop(2); });
    clip.on(engine::events::out, clip, [&clip] { clip.gotoAndStop(1); });
}

}  // namespace halvane::localization
