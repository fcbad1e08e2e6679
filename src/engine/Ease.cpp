/*
 * Turns a share of elapsed time into a share of motion by looking the curve up in a table.
 */
#include "engine/Ease.h"

#include <QEasingCurve>

namespace engine {

double eased(Ease ease, double time) {
    if (ease == Ease::Step) return time < 1 ? 0 : 1;
    // In the order of Ease.
    static const QEasingCurve curves[] = {
        QEasingCurve::Linear,  QEasingCurve::InQuad,    QEasingCurve::OutQuad,   QEasingCurve::InOutQuad,
        QEasingCurve::OutBack, QEasingCurve::OutBounce, QEasingCurve::OutElastic};
    // Step has returned above, so the index stays within the seven curves.
    return curves[static_cast<int>(ease)].valueForProgress(time);
}

}  // namespace engine
