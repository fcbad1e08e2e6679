/*
 * Hands the settings to the platform's rating service and passes on launches, significant events
 * and requests for the prompt. The counts and conditions live in the service; this class keeps
 * only the pointer to it.
 */
#include "ads/RateBoxExample.h"

#include "engine/Runtime.h"

namespace ads {
namespace {

using Service = platform::RatingService;

void note(std::string_view line) {
    engine::log("[RateBox] " + std::string(line));
}

void noteChoice(Service::Notice notice) {
    // The notice's number is the index, so these lines must keep the order of the enum.
    constexpr std::string_view lines[] = {"User did rate!", "user declined to rate.", "user will never rate!",
                                          "Prompt is showing"};
    note(lines[static_cast<int>(notice)]);
}

Service::Implementation implementationFor(Service::Store store) {
    // An unknown store is treated as the iOS one.
    const bool ios = store == Service::Store::AppStore || store == Service::Store::Unknown;
    return ios ? Service::Implementation::Ios : Service::Implementation::Android;
}

}  // namespace

RateBoxExample::RateBoxExample(const RateBoxSettings& settings) : service_(engine::outside().rating) {
    if (!service_) {
        note("RateBox is not supported on this platform (not android or ios!)");
        return;
    }
    service_->setUp({settings.appId,
                     implementationFor(service_->installingStore()),
                     {settings.numberBeforeRating, settings.numberTimeAfterTriggerEvent,
                      settings.numberDayBeforeRating, settings.numberDayBeforeRatingAskAgain},
                     {settings.titleLabel, settings.messageCustom, settings.labelRateNow, settings.askMeLater,
                      settings.neverAskAgain},
                     engine::onNextFrame<Service::Notice>(*this, &noteChoice)});
    // Every activation is reported as a launch, so coming back from the background counts towards
    // the limit too.
    engine::stage().on(engine::events::activate, *this, [this] { service_->reportLaunch(); });
}

void RateBoxExample::showRatingDialog() {
    if (!service_) return;
    note("Showing dialog...");
    // The system's own review prompt is tried first; the dialog with the custom labels appears
    // only if that returns false.
    if (!service_->requestInAppReview()) service_->showDialog();
}

void RateBoxExample::incrementEventCounter() {
    if (!service_) return;
    service_->reportSignificantEvent();
    note("incremented event count.");
}

}  // namespace ads
