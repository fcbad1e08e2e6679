#include "engine/private/Sprite.h"

#include <QThreadPool>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

namespace engine {
namespace {

constexpr auto format = QImage::Format_ARGB32_Premultiplied;
constexpr std::size_t hugePage = 2 << 20;
constexpr std::size_t smallestOwnPages = 64 << 10;

struct Mapping {
    void* start;
    std::size_t length;
};

void unmap(void* info) {
    const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(info));
    munmap(mapping->start, mapping->length);
}

}  // namespace

// Touching a backdrop's two thousand small pages for the first time can take longer than painting it, and
// such blocks would leave great holes in the heap. So large images get huge pages of their own.
QImage newImage(QSize size, Pages pages) {
    const std::size_t bytes = sizeof(QRgb) * size.width() * size.height();
    const bool huge = bytes >= hugePage * 3 / 4;
    if (!huge && (pages == Pages::shared || bytes < smallestOwnPages)) return {size, format};

    const std::size_t alignment = huge ? hugePage : 1;
    const std::size_t used = huge ? (bytes + hugePage / 2) / hugePage * hugePage : bytes;
    const std::size_t length = std::max(bytes, used) + alignment - 1;
    void* const start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return {size, format};

    void* pixels = start;
    std::size_t space = length;
    std::align(alignment, used, pixels, space);
#ifdef MADV_HUGEPAGE
    if (huge) madvise(pixels, used, MADV_HUGEPAGE);
#endif
    return {static_cast<uchar*>(pixels), size.width(), size.height(), format, unmap,
            new Mapping{start, length}};
}

void returnFreePages() {
#ifdef __GLIBC__
    // It takes milliseconds, which a frame cannot spare. One that is asked for while another runs is let be.
    // Never destroyed: Qt's own statics may be gone by the time ours are.
    static QThreadPool* const trimmer = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        return pool;
    }();
    trimmer->tryStart([] { malloc_trim(0); });
#endif
}

QImage clearImage(QSize size) {
    QImage image = newImage(size, Pages::shared);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace engine
