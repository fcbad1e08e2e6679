#pragma once

#include <vector>

#include "quarnel/IGameStep.h"

namespace steps {

struct StepEntry {
    std::string_view name;
    quarnel::StepClass make;
};

/// Entry n is the class of step n.
std::vector<StepEntry> stepList();

}  // namespace steps
