#pragma once

#include "halvane/construct/Carousel.h"
#include "halvane/construct/StripLayout.h"

namespace halvane::construct {

/// The one strip that promotes other games, the child `strip` of its host. Each build uses up the set that
/// was fetched beforehand, so it never waits for the network.
class BannerStrip : public engine::Tracked {
public:
    /// The service must outlive the strip.
    BannerStrip(const Service& service, int version, int align);

    void loadBackgrounds(const Authentication& reply);
    /// Takes the place of any set that is waiting, and starts loading its pictures.
    void setNext(const BannerSet& set);

    /// Says where the next build goes.
    void prepare(engine::Node& host, const StripLayout& layout);
    /// Does nothing without a waiting set, after `hide`, or when the host has left the stage.
    void build();
    void hide();
    bool built() const { return holder_ != nullptr; }

    /// 1 for three thumbnails on a background, anything else for the carousel.
    int bannerVersion;
    /// See `carouselPose`.
    int bannerAlign;
    bool appDeactivatedNow = false;

private:
    using Background = std::shared_ptr<LoadThumb>;

    void buildThumbnails(const Thumbnails& icons, engine::Node& container);
    void buildCarousel(Thumbnails icons);
    void takeDown();
    void iconLoadedUpdBanner();

    const Service& service_;
    engine::Weak<engine::Node> host_;
    StripLayout params_;
    Thumbnails iconsNext;
    Background horizontalBackground_;
    Background verticalBackground_;
    std::shared_ptr<engine::Node> holder_;
    std::shared_ptr<Carousel> bannerMc;
};

}  // namespace halvane::construct
