#pragma once

#include "engine/Symbol.h"

namespace shell {

// The kitten cook stands behind a table: the origin is on the table's far edge, 430 below the top of its hat.

engine::Symbol wavingCook();
engine::Symbol sleepingCook();

}  // namespace shell
