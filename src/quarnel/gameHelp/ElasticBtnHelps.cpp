/*
 * Tweens a node between its scale at setData and 1.1 times that scale as the pointer enters and
 * leaves. Targets come from the stored scale, so repeated hovers do not add up.
 */
#include "quarnel/gameHelp/ElasticBtnHelps.h"

#include "engine/Tweens.h"

namespace quarnel::gameHelp {

using namespace engine;

void ElasticBtnHelps::setData(Node& clip) {
    clip_ = &clip;
    scaleX_ = clip.scaleX();
    scaleY_ = clip.scaleY();
    clip.on(events::over, *this, [this] { springTo(1.1); });
    clip.on(events::out, *this, [this] { springTo(1); });
}

void ElasticBtnHelps::dispose() {
    // Does nothing before setData or on a second call.
    if (!clip_) return;
    clip_->off(events::over, *this);
    clip_->off(events::out, *this);
    clip_ = nullptr;
}

void ElasticBtnHelps::springTo(double factor) {
    tween(*clip_, 1, {.scaleX = scaleX_ * factor, .scaleY = scaleY_ * factor}, Ease::Elastic);
}

}  // namespace quarnel::gameHelp
