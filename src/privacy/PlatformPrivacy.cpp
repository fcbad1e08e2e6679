/*
 * Takes the system from the first three letters of the runtime version, counts anything but WIN,
 * MAC and LNX as mobile, and replaces an empty application id with "none".
 */
#include "privacy/PlatformPrivacy.h"

#include "engine/Runtime.h"

namespace privacy {

PlatformPrivacy::PlatformPrivacy()
    : platformOS(engine::outside().device.runtimeVersion.substr(0, 3)),
      applicationID(engine::outside().settings.applicationId),
      mobile(platformOS != "WIN" && platformOS != "MAC" && platformOS != "LNX") {
    if (applicationID.empty()) applicationID = "none";
    engine::log(std::string("[Platform]   Native, ") + (mobile ? "MOBILE, " : "DESKTOP, ") + platformOS +
                ", APP_ID:" + applicationID);
}

}  // namespace privacy
