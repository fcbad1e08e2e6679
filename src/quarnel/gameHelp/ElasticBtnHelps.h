#pragma once

#include "engine/Node.h"
#include "quarnel/IDispose.h"

namespace quarnel::gameHelp {

/// Makes an object spring a little larger while the pointer is over it.
class ElasticBtnHelps final : public IDispose, public engine::Tracked {
public:
    void setData(engine::Node& clip);
    /// The object keeps the scale that it has.
    void dispose() override;

private:
    void springTo(double factor);

    engine::Weak<engine::Node> clip_;
    double scaleX_ = 1;
    double scaleY_ = 1;
};

}  // namespace quarnel::gameHelp
