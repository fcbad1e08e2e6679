/*
 * Drives the game from Qt's event loop. Two timers lead to refresh: frameTimer_ through tick,
 * which first advances the game, and refreshTimer_, started with no delay after pointer input, so
 * that several inputs in a row can share one repaint. refresh paints the stage into screen_ and
 * asks Qt to update the rectangles that paint returns; Qt then calls paintEvent, which brings
 * those pixels to the window. The first paintEvent makes screen_, so until then refresh only sets
 * the cursor.
 */
#include "desktop/GameWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace desktop {
namespace {

constexpr auto frameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::frameRate;

/// Nothing for the keys that stay with the system.
std::optional<engine::Key> gameKey(const QKeyEvent& event) {
    if (event.isAutoRepeat() ||
        event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Escape:
        case Qt::Key_Back:
            return engine::Key::Back;
        case Qt::Key_Menu:
            return engine::Key::Menu;
        case Qt::Key_Search:
            return engine::Key::Search;
    }
    constexpr Qt::Key systemKeys[] = {Qt::Key_Shift,    Qt::Key_Control,    Qt::Key_Alt,
                                      Qt::Key_AltGr,    Qt::Key_Meta,       Qt::Key_Super_L,
                                      Qt::Key_Super_R,  Qt::Key_CapsLock,   Qt::Key_NumLock,
                                      Qt::Key_VolumeUp, Qt::Key_VolumeDown, Qt::Key_VolumeMute};
    if (std::ranges::count(systemKeys, event.key()) > 0) return std::nullopt;
    return engine::Key::Other;
}

/// Ours are opaque, so they read the same in each of these.
bool holdsOurPixels(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Scales window coordinates to device pixels and rounds outwards, so that no pixel at an edge is
// missed. At a ratio of 1.5, a 3 by 3 rectangle at (1, 1) spans 1.5 to 6 on both axes and becomes
// 1 to 6, five pixels wide.
std::vector<engine::PixelRect> pixelsOf(const QRegion& region, qreal ratio) {
    std::vector<engine::PixelRect> parts;
    for (const QRect& rect : region) {
        const QRect part =
            QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
        parts.push_back({part.x(), part.y(), part.width(), part.height()});
    }
    return parts;
}

}  // namespace

GameWindow::GameWindow(engine::Runtime& game)
    : game_(game), pointer_(game.stage, [this] { refreshTimer_.start(0); }) {
    setWindowTitle("Cake Kitchen");
    resize(static_cast<int>(engine::stageWidth), static_cast<int>(engine::stageHeight));
    setMinimumSize(size() / 4);
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);

    refreshTimer_.setSingleShot(true);
    refreshTimer_.callOnTimeout(this, &GameWindow::refresh);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.callOnTimeout(this, &GameWindow::tick);
    frameTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(frameTime));
}

bool GameWindow::event(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) focusChanged();
    return pointer_.handle(*event, size()) || QWidget::event(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const auto key = gameKey(*event);
    key ? game_.key(*key) : event->ignore();
}

void GameWindow::focusChanged() {
    // A dialog of our own takes the focus, but the player has not left.
    if (active_ == isActiveWindow() || QApplication::activeModalWidget()) return;
    active_ = isActiveWindow();
    game_.notify(active_ ? engine::events::activate : engine::events::deactivate);
}

void GameWindow::tick() {
    // After a stall the game goes on from now; it does not race to catch up.
    const auto now = Clock::now();
    // Frames are due one frameTime apart, so a slightly late tick shortens the next wait. With 20
    // ms frames, a tick due at 100 that runs at 105 puts the next at 120; one that runs at 130 is
    // past 120 and puts it at 150.
    nextFrame_ = (now > nextFrame_ + frameTime ? now : nextFrame_) + frameTime;
    // Rounded up, or the timer could fire before the frame is due. It starts before the game's
    // tick, so the time that takes counts towards the wait.
    frameTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - now));
    game_.tick();
    refresh();
}

void GameWindow::refresh() {
    const auto shape = game_.stage.wantsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape) setCursor(shape);
    if (!screen_ || isMinimized()) return;
    const QTransform toWindow = QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    for (const auto& [x, y, width, height] : screen_->paint(game_.stage)) {
        update(toWindow.mapRect(QRectF(x, y, width, height)).toAlignedRect());
    }
}

void GameWindow::paintEvent(QPaintEvent* event) {
    const QSize pixels = size() * devicePixelRatio();
    // The screen has one pixel per device pixel, so a new window size or ratio needs a new screen,
    // painted before it is copied below.
    if (!screen_ || QSize(screen_->width(), screen_->height()) != pixels) {
        screen_.emplace(pixels.width(), pixels.height()).paint(game_.stage);
    }
    // Qt would copy the picture on this thread alone, which for a whole screen takes milliseconds. Where the
    // window's buffer is an image like ours, the screen copies itself into it on all cores.
    auto* buffer = dynamic_cast<QImage*>(backingStore()->paintDevice());
    if (buffer && buffer->size() == pixels && holdsOurPixels(buffer->format())) {
        screen_->copyTo(reinterpret_cast<std::uint32_t*>(buffer->bits()), buffer->bytesPerLine() / 4,
                        pixelsOf(event->region(), devicePixelRatio()));
    } else {
        // Wraps the screen's pixels without copying them, so the picture must not outlive them.
        QImage picture(reinterpret_cast<const uchar*>(screen_->pixels()), pixels.width(), pixels.height(),
                       QImage::Format_RGB32);
        QPainter(this).drawImage(rect(), picture);
    }
    // Queued, so it runs after this paint event has returned. The exchange empties the member, so
    // later paints do not start it again.
    if (afterFirstPicture) QTimer::singleShot(0, this, std::exchange(afterFirstPicture, nullptr));
}

}  // namespace desktop
