/*
 * Feeds commands to the kitchen-drive program through its standard input and checks the JSON it
 * answers with, or the picture it saves. Each call of drive() is a process of its own that starts
 * from the beginning, so state carries over between the commands of one call but not between
 * calls.
 */
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/Process.h"

namespace {

using support::built;
using support::Process;

using nlohmann::json;

// Expects exactly one reply line for each command line, so replies[i] belongs to commands[i]. An
// empty command counts too and must get its reply.
std::vector<json> drive(const QStringList& commands, const QStringList& options = {}) {
    Process process(built("kitchen-drive"), options);
    EXPECT_EQ(process.finish(commands.join('\n').toUtf8()), 0)
        << process.readAllStandardError().toStdString();
    std::vector<json> replies;
    while (process.canReadLine()) replies.push_back(json::parse(process.readLine().toStdString()));
    EXPECT_EQ(replies.size(), commands.size());
    return replies;
}

TEST(Drive, PlaysAndTellsWhatItSees) {
    const auto replies = drive({"tick 220", "at 66 62", "events", "press 66 62", "release 66 62", "events",
                                "tree", "app deactivate", "app activate", "app network", "wait 1",
                                "move -5 2000.5", "key back", "at 300 200", "press 300 200", "events"});
    for (const json& reply : replies) ASSERT_EQ(reply["ok"], true) << reply;
    EXPECT_EQ(replies[1]["path"], "root.mute_mc");
    EXPECT_EQ(replies[2]["events"].back()["what"], "bgsound");
    // Asking for events hands over only those since the last time it was asked. The press and
    // release take no frame, so muting is dated 220, the frame reached by the first command.
    EXPECT_EQ(replies[5]["events"], json::parse(R"([{"frame": 220, "kind": "stop", "what": "bgsound"}])"));

    EXPECT_EQ(replies[6]["carried"], nullptr);
    const json& root = replies[6]["stage"]["children"][0];
    EXPECT_EQ(root["name"], "root");
    EXPECT_EQ(root["label"], "play_page");
    const auto toggle = std::find_if(root["children"].begin(), root["children"].end(),
                                     [](const json& node) { return node["name"] == "mute_mc"; });
    EXPECT_EQ(toggle->at("frame"), 2);
    EXPECT_THAT(toggle->at("listens"), testing::Contains("click"));
    EXPECT_GE(toggle->at("box")[2], 96);

    // The back key has opened the dialog for leaving, so this point now hits its yes button, and
    // the press there is what produces the quit event.
    EXPECT_EQ(replies[13]["path"], "leaveui.leave_ui.leaveui_yes");
    EXPECT_THAT(replies[15]["events"].dump(), testing::HasSubstr(R"("kind":"quit")"));
}

TEST(Drive, RefusesWhatItDoesNotUnderstandAndGoesOn) {
    // All of these go to one process: a refused command must not end it, since drive() also
    // expects exit code 0 and a reply to each line.
    for (const json& reply : drive({"bake", "", "tick", "tick -1", "tick 1.5", "press 1", "press 1 nan",
                                    "move 1 2 3", "key escape", "app", "shot /no/such/folder/a.png"})) {
        EXPECT_EQ(reply["ok"], false);
        EXPECT_TRUE(reply["error"].is_string());
    }
}

TEST(Drive, TheSameSeedAndInputGiveTheSamePicture) {
    const QTemporaryDir folder;
    const auto picture = [&](const QString& name, int frames) {
        const QString file = folder.filePath(name);
        drive({"tick 220", "press 640 640", "release 640 640", "tick " + QString::number(frames),
               "shot " + file},
              {"--seed", "7", "--size", "800x450"});
        return QImage(file);
    };
    // The space in the name checks that shot takes the rest of its line as the path. If no file
    // were written, the image would be null and the size check would fail.
    const QImage first = picture("a b.png", 20);
    EXPECT_EQ(first.size(), QSize(800, 450));
    EXPECT_EQ(first, picture("b.png", 20));
    // Seven more frames must change the picture; otherwise the equality above would prove nothing
    // about the timing.
    EXPECT_NE(first, picture("c.png", 27));
}

}  // namespace
