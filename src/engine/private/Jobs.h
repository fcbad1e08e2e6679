#pragma once

#include <functional>
#include <vector>

namespace engine {

using Jobs = std::vector<std::function<void()>>;

void runHere(const Jobs& jobs);
/// How many jobs can run at once.
int sideBySide();
/// Shares the jobs among all cores and returns when they are done.
void runSideBySide(const Jobs& jobs);

}  // namespace engine
