/*
 * Holds one banner set in waiting and at most one on display. setNext makes the thumbnails,
 * prepare notes the place, and build moves the waiting set into a new holder, as fixed thumbnails
 * or in the carousel. The carousel is made once and used again by later builds, so takeDown clears
 * and detaches it each time. Its clock is driven from here, and stands still while the app is
 * deactivated.
 */
#include "halvane/construct/BannerStrip.h"

#include "engine/Runtime.h"
#include "engine/Text.h"

namespace halvane::construct {

using namespace engine;

BannerStrip::BannerStrip(const Service& service, int version, int align)
    : bannerVersion(version), bannerAlign(align), service_(service) {
    stage().on(events::frame, *this, [this] {
        if (bannerMc && !appDeactivatedNow) bannerMc->tick();
    });
}

void BannerStrip::loadBackgrounds(const Authentication& reply) {
    horizontalBackground_ = std::make_shared<LoadThumb>(reply.image_h);
    verticalBackground_ = std::make_shared<LoadThumb>(reply.image_v);
}

void BannerStrip::setNext(const BannerSet& set) {
    const Callback iconLoaded(*this, &BannerStrip::iconLoadedUpdBanner);
    iconsNext.clear();
    for (const BannerGame& game : set) {
        iconsNext.push_back(std::make_shared<Frame1>(game, service_.identity(), iconLoaded));
        // The size is read after the push, so the numbers start at 1.
        iconsNext.back()->name = numbered("thumb", static_cast<int>(iconsNext.size()));
    }
}

void BannerStrip::prepare(Node& host, const StripLayout& layout) {
    host_ = &host;
    params_ = layout;
}

void BannerStrip::build() {
    // Checked before takeDown, so a build that cannot go ahead leaves the present strip and the
    // waiting set as they are.
    if (iconsNext.empty() || !host_ || !host_->onStage()) return;
    takeDown();
    holder_ = std::make_shared<Node>();
    holder_->name = "strip";
    holder_->setPosition({params_.strip.x, params_.strip.y});
    host_->add(holder_);

    Node& container = holder_->emplace<Node>();
    container.name = "container";
    container.setPosition({params_.container.x, params_.container.y});
    container.add(zone({0, 0, params_.container.width, params_.container.height}).create());

    if (bannerVersion == 1) {
        buildThumbnails(std::exchange(iconsNext, {}), container);
    } else {
        buildCarousel(std::exchange(iconsNext, {}));
    }
}

void BannerStrip::buildThumbnails(const Thumbnails& icons, Node& container) {
    std::vector<Campaign> campaigns;
    for (const auto& icon : icons) campaigns.push_back(icon->game().campaign);
    service_.reportSetImpression(joinedKeys(campaigns));

    const bool horizontal = params_.type == StripType::Horizontal;
    if (const Background& background = horizontal ? horizontalBackground_ : verticalBackground_) {
        background->fill({0, 0, params_.strip.width, params_.strip.height});
        // Index 0 puts the background beneath the container, which is already in the holder.
        holder_->insert(background, 0);
    }
    const std::vector<Rect> places = thumbnailPlaces(params_);
    // Counts down, so the first icon is added last and lies on top. With 3 places and 5 icons the
    // body runs for 2, 1 and 0, and the unsigned index is tested before it is lowered.
    for (std::size_t index = std::min(places.size(), icons.size()); index-- > 0;) {
        container.add(icons[index]).fill(places[index]);
    }
}

void BannerStrip::buildCarousel(Thumbnails icons) {
    if (!bannerMc) bannerMc = std::make_shared<Carousel>(service_);
    bannerMc->setPose(carouselPose(params_, bannerAlign, bannerMc->position()));
    holder_->add(bannerMc).start(std::move(icons));
}

void BannerStrip::hide() {
    // Makes a build that is still waiting for its delay do nothing.
    host_ = nullptr;
    takeDown();
}

void BannerStrip::takeDown() {
    if (!holder_) return;
    if (bannerMc) bannerMc->clear();
    holder_->removeChildren();
    // The member is emptied before the node is removed, so built() is already false during the
    // removal.
    std::exchange(holder_, nullptr)->remove();
}

void BannerStrip::iconLoadedUpdBanner() {
    if (bannerMc) bannerMc->refresh();
}

}  // namespace halvane::construct
