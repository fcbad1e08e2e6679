#include "desktop/Heap.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace desktop {
namespace {

#ifdef __GLIBC__
constexpr const char* tunables = "GLIBC_TUNABLES";
constexpr const char* withoutThreadCaches = "glibc.malloc.tcache_count=0";
/// Set only for the second start. It holds the tunables as they were, so that what the game opens, a
/// browser say, gets them back.
constexpr const char* tunablesBefore = "KITCHEN_TUNABLES_BEFORE";

void setOrUnset(const char* name, const std::string& value) {
    value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
}

// Each thread that paints keeps small blocks that it let go for its next ones. Scattered over the heap, they
// keep the pages around them from being given back or joined, and from scene to scene the game grew by a
// few percent. The library reads this setting only from the environment, at start.
void restartWithoutThreadCaches(char** argv) {
    const char* set = std::getenv(tunables);
    const std::string before = set ? set : "";
    if (before.find("glibc.malloc.tcache_count") != std::string::npos) return;  // someone's own choice
    setenv(tunablesBefore, before.c_str(), 1);
    setenv(tunables, (before.empty() ? "" : before + ":").append(withoutThreadCaches).c_str(), 1);
    // By its own name, which is what lists of running programs show.
    std::error_code unknown;
    execv(std::filesystem::read_symlink("/proc/self/exe", unknown).c_str(), argv);
    // It plays on with the heap as it is.
    unsetenv(tunablesBefore);
    setOrUnset(tunables, before);
}
#endif

}  // namespace

void shapeTheHeap([[maybe_unused]] char** argv) {
#ifdef __GLIBC__
    if (const char* before = std::getenv(tunablesBefore)) {
        setOrUnset(tunables, before);
        unsetenv(tunablesBefore);
    } else {
        restartWithoutThreadCaches(argv);
    }
    // Small sprites come and go by the megabyte in each frame. If the heap gave their pages back in between,
    // fetching them again would cost more than the posing. Each thread that paints keeps a heap of its own:
    // sharing fewer among them made them wait for each other, and pictures were rasterised at a third of the
    // speed.
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 2 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 12 * megabyte);
#endif
}

}  // namespace desktop
