#pragma once

#include "props/Pouring.h"

namespace props {

/// What travels from a spout to its target during one pour: a stream, drops or grains, and their splashes.
class Fall {
public:
    static constexpr int dropFrames = 5;

    Fall(const Pourable& pourable, const Move& wanted, const Target& target);

    engine::Point spout() const;
    Landing landing() const;
    void addTo(engine::Timeline& t) const;

    /// Settled, and with beats if the flow needs them.
    const Move move;

private:
    using Path = std::function<engine::Pose(double age)>;

    engine::Art effect(const char* name) const;
    double filled(int frame) const;
    engine::Point surfaceOn(int frame) const;
    double roomOn(int frame) const;
    double thickness() const;
    int travelFrames() const;
    /// A short-lived picture whose age goes from 0 to 1; it hurries if the move would end before it.
    void addMote(engine::Timeline& t, const engine::Art& picture, int born, int frames,
                 const Path& path) const;
    void addStream(engine::Timeline& t, const char* picture) const;
    void addRipple(engine::Timeline& t, int frame) const;
    void addSplash(engine::Timeline& t, int frame) const;
    void addLiquid(engine::Timeline& t) const;
    void addPowder(engine::Timeline& t) const;
    void addDrops(engine::Timeline& t) const;
    void addGrains(engine::Timeline& t) const;

    Flow flow_;
    engine::Color colour_;
    Target target_;
};

}  // namespace props
