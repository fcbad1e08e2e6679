/*
 * Runs the built programs as separate processes without a usable display and checks exit code and
 * output, for the informative options as well as for wrong arguments.
 */
#include <gmock/gmock.h>

#include "support/Process.h"

namespace {

using support::built;
using support::Process;

// An empty DISPLAY makes the xcb platform fail to open, so a program that succeeds has handled its
// options before it needs a window. The case of cake-kitchen without arguments relies on the same
// failure to get its message about the display.
const QMap<QString, QString> noDisplay{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}};

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    for (const auto& [program, option, expected] : {std::tuple{"cake-kitchen", "--help", "--windowed"},
                                                    {"cake-kitchen", "--version", "cake-kitchen 1."},
                                                    {"kitchen-server", "--help", "loopback"},
                                                    {"kitchen-server", "--version", "kitchen-server 1."}}) {
        Process process(built(program), {option}, noDisplay);
        EXPECT_EQ(process.finish(), 0) << program << ' ' << option;
        EXPECT_THAT(process.readAllStandardOutput().toStdString(), testing::HasSubstr(expected));
    }
}

TEST(CommandLine, AMistakeGivesOneClearLineAndFails) {
    struct Case {
        QString program;
        QStringList arguments;
        std::string word;
    };
    for (const auto& [program, arguments, word] :
         {Case{"cake-kitchen", {"--bake"}, "bake"}, Case{"cake-kitchen", {"--data-dir"}, "data-dir"},
          Case{"cake-kitchen", {"--consent-url", "file:///x"}, "http"}, Case{"cake-kitchen", {}, "display"},
          Case{"kitchen-drive", {"--size", "0x9"}, "size"}, Case{"kitchen-drive", {"--seed", "x"}, "seed"},
          Case{"kitchen-server", {"--bake"}, "bake"}, Case{"kitchen-server", {"now"}, "now"}}) {
        Process process(built(program), arguments, noDisplay);
        EXPECT_GT(process.finish(), 0) << word;
        const std::string said = process.readAllStandardError().toStdString();
        // MatchesRegex has to match the whole text, so a second line, a missing line end or empty
        // output fails as surely as a missing word.
        EXPECT_THAT(said, testing::MatchesRegex("[^\n]*" + word + "[^\n]*\n"));
    }
}

}  // namespace
