#pragma once

#include <QRect>
#include <functional>
#include <vector>

namespace engine {

using Jobs = std::vector<std::function<void()>>;

void runHere(const Jobs& jobs);
/// How many jobs can run at once.
int sideBySide();
/// Shares the jobs among all cores and returns when they are done.
void runSideBySide(const Jobs& jobs);

/// Cuts an area into bands of whole rows, each of about so many pixels, to be worked on side by side.
std::vector<QRect> bandsOf(const QRect& area, int pixels);
/// How many pixels a band of work of this size should have: two bands to a core, but none under `fewest`,
/// since each band costs something of its own.
int bandPixelsFor(double pixels, double fewest);

}  // namespace engine
