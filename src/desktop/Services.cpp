/*
 * Ties the services into one Platform. platform_ refers to its sibling members and is declared
 * last, so they exist before it and outlive it. The build's settings go in first, and options that
 * are not empty then override them.
 */
#include "desktop/Services.h"

#include "desktop/BuildSettings.h"
#include "desktop/StandInExtension.h"

namespace desktop {

Services::Services(const ServiceOptions& options, platform::Audio& audio, platform::System& system,
                   platform::Device device)
    : files_(options.dataDir), platform_{http_,          files_, stores_, audio, system, std::move(device),
                                         buildSettings()} {
    platform_.createExtensionContext = createStandInExtension;
    if (!options.consentUrl.empty()) platform_.settings.consentUrl = options.consentUrl;
    if (!options.publisherUrl.empty()) platform_.settings.publisherUrl = options.publisherUrl;
    if (!options.demoAds) return;
    platform_.ads = &ads_;
    platform_.secondAds = &secondAds_;
    platform_.rating = &rating_;
    platform_.adId = &adId_;
}

}  // namespace desktop
