/*
 * Tilts a node by a damped spring that chases its x. Each frame the lag feeds a velocity, and the
 * arctangent of that velocity gives the angle.
 */
#include "quarnel/ShakeHelp.h"

#include <cmath>

#include "engine/Runtime.h"
#include "quarnel/MathUtils.h"

namespace quarnel {

using namespace engine;

ShakeHelp& ShakeHelp::getInstance() {
    return instanceOf<ShakeHelp>();
}

void ShakeHelp::setShakeData(Node& clip) {
    // Straightens the previous object, if there is one, before the new one takes its place.
    dispose();
    m_mc = &clip;
    m_swrotx = clip.x();
    stage().on(events::frame, *this, &ShakeHelp::swing);
}

void ShakeHelp::stop() {
    m_mc = nullptr;
    stage().off(events::frame, *this);
}

void ShakeHelp::dispose() {
    if (m_mc) m_mc->setRotation(0);
    stop();
}

void ShakeHelp::swing() {
    constexpr double pendulumLength = 35;
    if (!m_mc || !m_mc->onStage()) return;
    // From rest, a jump of 10 gives 8, and the next frame 2 * 0.8 + 8 * 0.4 = 4.8.
    m_swxs = (m_mc->x() - m_swrotx) * m_swec1 + m_swxs * m_swec2;
    m_swrotx += m_swxs;
    m_mc->setRotation(MathUtils::deg(std::atan(m_swxs / pendulumLength)));
}

}  // namespace quarnel
