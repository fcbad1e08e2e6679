#include <gmock/gmock.h>

#include "support/Process.h"

namespace {

using support::built;
using support::Process;

const QMap<QString, QString> noDisplay{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}};

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, expected] :
         {std::pair{"--help", "--windowed"}, {"--version", "cake-kitchen 1."}}) {
        Process game(built("cake-kitchen"), {option}, noDisplay);
        EXPECT_EQ(game.finish(), 0);
        EXPECT_THAT(game.readAllStandardOutput().toStdString(), testing::HasSubstr(expected));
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
          Case{"kitchen-drive", {"--size", "0x9"}, "size"}, Case{"kitchen-drive", {"--seed", "x"}, "seed"}}) {
        Process process(built(program), arguments, noDisplay);
        EXPECT_GT(process.finish(), 0) << word;
        const std::string said = process.readAllStandardError().toStdString();
        EXPECT_THAT(said, testing::MatchesRegex("[^\n]*" + word + "[^\n]*\n"));
    }
}

}  // namespace
