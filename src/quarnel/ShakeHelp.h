#pragma once

#include "engine/Node.h"
#include "quarnel/IDispose.h"

namespace quarnel {

/// Makes one object at a time lean into its sideways motion and swing back upright.
class ShakeHelp final : public IDispose, public engine::Tracked {
public:
    static ShakeHelp& getInstance();

    void setShakeData(engine::Node& clip);
    /// Lets go and leaves the tilt.
    void stop();
    /// Sets the object upright and lets go.
    void dispose() override;

private:
    void swing();

    static constexpr double m_swec1 = 0.8;
    static constexpr double m_swec2 = 0.4;

    engine::Weak<engine::Node> m_mc;
    double m_swrotx = 0;
    double m_swxs = 0;
};

}  // namespace quarnel
