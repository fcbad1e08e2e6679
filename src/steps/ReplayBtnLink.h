#pragma once

#include "quarnel/commonLink/LogoBtn.h"

namespace steps {

/// Opens more games, not a replay.
using ReplayBtnLink = quarnel::commonLink::LogoBtn;

}  // namespace steps
