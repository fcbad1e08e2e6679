#include "engine/private/Jobs.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace engine {

void runHere(const Jobs& jobs) {
    for (const auto& job : jobs) job();
}

int sideBySide() {
    return QThreadPool::globalInstance()->maxThreadCount();
}

// Qt's own pool, because only on its threads does Qt refrain from sharing out each fill again.
void runSideBySide(const Jobs& jobs) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int workers = std::min(static_cast<int>(jobs.size()), pool.maxThreadCount());
    std::atomic<std::size_t> next = 0;
    QSemaphore finished;
    for (int worker = 0; worker < workers; ++worker) {
        pool.start([&] {
            for (std::size_t job; (job = next++) < jobs.size();) jobs[job]();
            finished.release();
        });
    }
    finished.acquire(workers);
}

std::vector<QRect> bandsOf(const QRect& area, int pixels) {
    // A band is never taller than the area, so that stepping past its bottom cannot overflow.
    const int rows = std::clamp(pixels / std::max(area.width(), 1), 1, std::max(area.height(), 1));
    std::vector<QRect> bands;
    for (int top = area.top(); top <= area.bottom(); top += rows)
        bands.emplace_back(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
    return bands;
}

int bandPixelsFor(double pixels, double fewest) {
    constexpr int bandsToACore = 2;
    return static_cast<int>(std::max(pixels / (bandsToACore * sideBySide()), fewest));
}

}  // namespace engine
