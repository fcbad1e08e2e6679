/*
 * Asks the platform once for the advertising identity and announces the answer with a single
 * event. A missing service, or three seconds without a reply, counts as an empty identity, so
 * listeners hear something either way.
 */
#include "ads/AdId.h"

#include <stdexcept>
#include <utility>

#include "engine/Runtime.h"

namespace ads {
namespace {

/// The whole start-up waits for the answer.
constexpr double patienceMs = 3000;

struct AdIdEvents : engine::Dispatcher {};

}  // namespace

engine::Dispatcher& AdId::events() {
    return engine::instanceOf<AdIdEvents>();
}

void AdId::init() {
    if (!engine::existing<AdId>()) engine::instanceOf<AdId>(OnlyInit{}).request();
}

AdId& AdId::instance() {
    if (AdId* made = engine::existing<AdId>()) return *made;
    throw std::logic_error("Call init method first");
}

void AdId::request() {
    platform::AdIdService* service = engine::outside().adId;
    if (!service) return receive({});
    service->request(engine::onNextFrame<platform::AdIdentity>(*this, &AdId::receive));
    engine::delay(patienceMs, *this, [this] { receive({}); });
}

void AdId::receive(const platform::AdIdentity& identity) {
    // The reply and the timeout both end here. The first one wins, so a late reply changes neither
    // the identity nor the number of events.
    if (std::exchange(known_, true)) return;
    identity_ = identity;
    events().dispatch(IDFA_RECEIVED);
}

}  // namespace ads
