/*
 * Checks the files and the key-value stores on a real temporary folder. JsonStores writes through
 * DiskFiles, so a second JsonStores on the same files shows what really reached the disk. The
 * tests cover separate folders, failed writes and damaged contents.
 */
#include <QTemporaryDir>
#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "desktop/DiskFiles.h"
#include "desktop/JsonStores.h"

namespace desktop {
namespace {

using platform::Folder;

struct Storage : testing::Test {
    QTemporaryDir scratch;
    std::filesystem::path dataDir = scratch.filePath("data").toStdString();
    DiskFiles files{dataDir};
};

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered; without privileges a lowered hard limit could not be
        // raised again.
        const rlimit tiny{4, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    // The initializer runs before the constructor's body, so the signal is ignored before the
    // limit falls, and the destructor undoes both in reverse.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Storage, EachFolderKeepsItsOwnFilesAndNoPathLeavesIt) {
    EXPECT_TRUE(files.write(Folder::Documents, "a/b/c.txt", "cake"));
    EXPECT_EQ(files.read(Folder::Documents, "a/b/c.txt"), "cake");
    EXPECT_FALSE(files.read(Folder::User, "a/b/c.txt"));
    EXPECT_FALSE(files.read(Folder::Documents, "a/b"));

    // All three paths lead to the file written above, by a parent step, a hidden parent step and
    // an absolute path, so a refusal cannot come from a missing file.
    for (const std::string& path :
         {std::string("../documents/a/b/c.txt"), std::string("x/../../documents/a/b/c.txt"),
          (dataDir / "documents/a/b/c.txt").string()}) {
        EXPECT_FALSE(files.read(Folder::User, path)) << path;
        EXPECT_FALSE(files.write(Folder::User, path, "mud")) << path;
    }
}

TEST_F(Storage, AFullDiskLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(files.write(Folder::User, "list", "old"));
    // The limit ends with the lambda, before the expectations write anything themselves.
    const bool written = [&] {
        const FullDisk full;
        return files.write(Folder::User, "list", "much too long");
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(files.read(Folder::User, "list"), "old");
    // A single entry means that the failed attempt left no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir / "user"), {}), 1);
}

TEST_F(Storage, AStoreIsOnTheDiskAtOnce) {
    JsonStores stores(files);
    stores.set("prefs", "loc", "DE");
    // A byte that is not valid UTF-8, a quote and a line break must not spoil the file for the
    // other key.
    stores.set("prefs", "odd", "\xFF\"\n");
    EXPECT_EQ(JsonStores(files).get("prefs", "loc"), "DE");
    EXPECT_FALSE(JsonStores(files).get("other", "loc"));
}

TEST_F(Storage, ADamagedStoreReadsAsEmptyAndCanBeWrittenAgain) {
    // The damage is an empty file, a cut-off object, an array, a value that is no string, and
    // nesting deep enough to exhaust a careless recursive parser.
    for (const std::string& damage : {std::string(), std::string(R"({"loc": "D)"), std::string("[1]"),
                                      std::string(R"({"loc": 5})"), std::string(200000, '[')}) {
        files.write(Folder::ApplicationStorage, "stores/prefs.json", damage);
        JsonStores stores(files);
        EXPECT_FALSE(stores.get("prefs", "loc"));
        stores.set("prefs", "loc", "FI");
        EXPECT_EQ(JsonStores(files).get("prefs", "loc"), "FI");
    }
}

TEST_F(Storage, WithoutAWritableFolderValuesLastForTheRun) {
    // A plain file takes the folder's name, so nothing can be created below it. The value then
    // lives only in the store object that was given it.
    std::ofstream(dataDir) << "a file where the folder should be";
    JsonStores stores(files);
    stores.set("prefs", "loc", "DE");
    EXPECT_EQ(stores.get("prefs", "loc"), "DE");
    EXPECT_FALSE(JsonStores(files).get("prefs", "loc"));
}

}  // namespace
}  // namespace desktop
