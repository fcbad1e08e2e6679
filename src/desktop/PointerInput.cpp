/*
 * Feeds the stage one pointer from two kinds of events. handle notes the window's size, which
 * toStage needs, and passes presses, releases and moves on in stage coordinates. Moves are thinned
 * out: while movePause_ runs, the newest waits in waitingMove_, and the timer sends it when the
 * pause ends.
 */
#include "desktop/PointerInput.h"

#include <QTouchEvent>

namespace desktop {
namespace {

/// Stirring and rubbing count moves, so a fast mouse must not give more of them than a touch screen does.
constexpr std::chrono::milliseconds timeBetweenMoves{16};

}  // namespace

PointerInput::PointerInput(engine::Stage& stage, std::function<void()> changed)
    : stage_(stage), changed_(std::move(changed)) {
    movePause_.setSingleShot(true);
    movePause_.setTimerType(Qt::PreciseTimer);
    movePause_.callOnTimeout([this] {
        sendMove();
        changed_();
    });
}

bool PointerInput::handle(QEvent& event, QSizeF windowSize) {
    windowSize_ = windowSize;
    if (auto* touches = dynamic_cast<QTouchEvent*>(&event)) {
        touch(*touches);
    } else if (const auto* mouse = dynamic_cast<QMouseEvent*>(&event)) {
        // While a finger is down, mouse events are swallowed, so that one touch cannot also press
        // as a mouse.
        if (finger_) return true;
        if (mouse->isUpdateEvent()) move(mouse->position());
        // A move has no button of its own, so it stops here. The second press of a double click
        // arrives as a type of its own and counts as a press.
        if (mouse->button() == Qt::LeftButton) {
            mouse->type() == QEvent::MouseButtonRelease ? release(mouse->position())
                                                        : press(mouse->position());
        }
    } else {
        return false;
    }
    event.accept();
    changed_();
    return true;
}

void PointerInput::touch(QTouchEvent& event) {
    if (event.type() == QEvent::TouchCancel) {
        finger_.reset();
        return stage_.abandonPress();
    }
    // A finger whose end never arrived must not block the new touch.
    if (event.type() == QEvent::TouchBegin) finger_.reset();
    for (const QEventPoint& point : event.points()) {
        if (!finger_ && point.state() == QEventPoint::Pressed) {
            finger_ = point.id();
            press(point.scenePosition());
        } else if (finger_ == point.id() && point.state() == QEventPoint::Updated) {
            move(point.scenePosition());
        } else if (finger_ == point.id() && point.state() == QEventPoint::Released) {
            finger_.reset();
            release(point.scenePosition());
        }
    }
}

// With moves at 0, 5 and 10 ms, follow gets all three as they come; the stage's move gets the
// first at once and the third at 16 ms, while the second is overwritten.
void PointerInput::move(QPointF position) {
    waitingMove_ = toStage(position);
    stage_.follow(*waitingMove_);
    if (!movePause_.isActive()) sendMove();
}

void PointerInput::sendMove() {
    if (!waitingMove_) return;
    stage_.move(*std::exchange(waitingMove_, std::nullopt));
    movePause_.start(timeBetweenMoves);
}

void PointerInput::press(QPointF position) {
    // A waiting move is older than the press; sent by the timer later, it would arrive out of
    // order.
    waitingMove_.reset();
    stage_.press(toStage(position));
}

void PointerInput::release(QPointF position) {
    waitingMove_.reset();
    stage_.release(toStage(position));
}

engine::Point PointerInput::toStage(QPointF position) const {
    return {position.x() * engine::stageWidth / windowSize_.width(),
            position.y() * engine::stageHeight / windowSize_.height()};
}

}  // namespace desktop
