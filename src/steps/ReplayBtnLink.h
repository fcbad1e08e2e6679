#pragma once

#include "quarnel/commonLink/LogoBtn.h"

namespace steps {

/// Opens more games, not a replay.
class ReplayBtnLink final : public quarnel::commonLink::LogoBtn {
public:
    using LogoBtn::LogoBtn;

    std::string type() const override { return "ReplayBtnLink"; }
};

}  // namespace steps
