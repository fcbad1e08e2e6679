/*
 * Copies the KITCHEN_* values, fixed when the program is compiled, into the settings. Each must be
 * defined and fit its field, or the build stops here.
 */
#include "desktop/BuildSettings.h"

namespace desktop {

platform::Settings buildSettings() {
    return {
        .applicationId = KITCHEN_APPLICATION_ID,
        .consentUrl = KITCHEN_CONSENT_URL,
        .publisherUrl = KITCHEN_PUBLISHER_URL,
        .gameKey = KITCHEN_GAME_KEY,
        .androidBannerUnit = KITCHEN_ANDROID_BANNER_UNIT,
        .androidInterstitialUnit = KITCHEN_ANDROID_INTERSTITIAL_UNIT,
        .iosInterstitialUnit = KITCHEN_IOS_INTERSTITIAL_UNIT,
        .chartboostAppId = KITCHEN_CHARTBOOST_APP_ID,
        .chartboostSignature = KITCHEN_CHARTBOOST_SIGNATURE,
    };
}

}  // namespace desktop
