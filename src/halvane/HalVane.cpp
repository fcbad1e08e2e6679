/*
 * Passes the game's static calls on to the one Sdk, and does nothing while there is none. The
 * dispatcher and the setup are kept apart from the Sdk, so that listeners can be added before it
 * exists.
 */
#include "halvane/HalVane.h"

#include "engine/Runtime.h"
#include "halvane/Sdk.h"

namespace halvane {
namespace {

struct BeforeStart {
    engine::Dispatcher dispatcher;
    std::optional<Sdk::Setup> setup;
};

// Null until the Sdk has been created, so callers test it first.
Sdk* started() {
    return engine::existing<Sdk>();
}

}  // namespace

engine::Dispatcher& HalVane::DISPACHER() {
    return engine::instanceOf<BeforeStart>().dispatcher;
}

void HalVane::init(std::string gameKey, int bannerVersion, int bannerAlign) {
    // Calling this again before the start replaces the earlier values.
    engine::instanceOf<BeforeStart>().setup = {std::move(gameKey), bannerVersion, bannerAlign};
}

void HalVane::initByEvent() {
    if (const auto& setup = engine::instanceOf<BeforeStart>().setup) engine::instanceOf<Sdk>(*setup);
}

void HalVane::showMoreGamesApp() {
    if (started()) started()->showMoreGames();
}

bool HalVane::moreGamesEnable() {
    return started() && started()->moreGamesEnable;
}

void HalVane::show(engine::Node& host, const construct::StripLayout& layout) {
    if (started()) started()->showStrip(host, layout);
}

void HalVane::hide() {
    if (started()) started()->hide();
}

std::string HalVane::testEventText() {
    return started() ? started()->testEventText : "";
}

}  // namespace halvane
