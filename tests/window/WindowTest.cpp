/*
 * Plays the real program with real mouse and key input, and checks its picture and sound against
 * what a windowless twin predicts. SetUp() starts the virtual display, then the game on it, and
 * last the twin, whose observer passes pointer input to `send` to be repeated through xdotool.
 * Picture checks compare the display's frame buffer file with the twin's painting; sound checks
 * look for non-zero bytes in the recorded audio. Keys and focus changes do not pass through the
 * observer, so the test gives them to both games itself.
 */
#include <QFile>
#include <QRgb>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include "players/RecipePlayer.h"
#include "support/Process.h"

namespace {

using support::built;
using support::Process;

using engine::Point;

/// The real program on a virtual display, with its sound written to a file. A twin without a window is played
/// alongside: it tells where to press, and what the display should then show.
class Window : public testing::Test {
protected:
    static constexpr int width = 1600;
    static constexpr int height = 900;

    void SetUp() override {
        // Xvfb writes its display number to descriptor 1 once it is ready, so this line is both
        // the signal to go on and the name: "99" becomes ":99".
        ASSERT_TRUE(xvfb_.waitForReadyRead()) << "Xvfb did not start";
        display_ = ":" + xvfb_.readLine().trimmed();
        game.emplace(built("cake-kitchen"), QStringList{"--windowed"},
                     QMap<QString, QString>{{"DISPLAY", display_},
                                            {"QT_QPA_PLATFORM", "xcb"},
                                            {"LANGUAGE", "en"},
                                            {"XDG_DATA_HOME", folder.path()},
                                            {"SDL_AUDIODRIVER", "disk"},
                                            {"SDL_DISKAUDIOFILE", mix_.fileName()}});
        // The window covers the display from its top left corner, so window and display
        // coordinates agree; `send` and `shareDiffering` count on that.
        xdotool(
            QString("search --sync --onlyvisible --name Kitchen windowmove 0 0 windowsize %1 %2 windowfocus")
                .arg(width)
                .arg(height));
        twin.stage().observer = [this](std::string_view type, Point point) { send(type, point); };
        twin.start();
    }

    // Returns after xdotool has ended, which keeps inputs in order. The command is split at each
    // space, so no argument can contain one.
    void xdotool(const QString& command) {
        EXPECT_EQ(Process("xdotool", command.split(' '), {{"DISPLAY", display_}}).finish(), 0);
    }

    /// Lets the twin come to rest, and waits until the display looks like it.
    void expectSameScreen(std::string_view what, int frames = 45) {
        twin.tick(frames);
        const engine::Screen& expected = twin.paint();
        // Just under 36,000 of the 1,440,000 pixels may differ.
        eventually(what, [&] { return shareDiffering(expected) < 0.025; });
        // Motion too small to tell may still be under way.
        QThread::msleep(1500);
    }

    /// The twin runs at half speed, so that the real game is ready for each press even on a slow machine.
    void playStage() {
        const engine::Tracked pace;
        twin.stage().on(engine::events::frame, pace, [] { QThread::msleep(2000 / engine::frameRate); });
        twin.playStage();
    }

    static void eventually(std::string_view what, const std::function<bool()>& condition) {
        for (int tries = 0; !condition(); ++tries) {
            // 600 waits of 100 ms make a minute, besides the time that the condition itself takes.
            if (tries == 600) throw std::runtime_error("waited in vain for " + std::string(what));
            QThread::msleep(100);
        }
    }

    qint64 mixSoFar() const { return mix_.size(); }

    bool soundedSince(qint64 position) {
        EXPECT_TRUE(mix_.isOpen() || mix_.open(QIODevice::ReadOnly));
        mix_.seek(position);
        const QByteArray samples = mix_.readAll();
        // Silence is recorded as zero bytes, so a single other byte counts as sound. If nothing
        // was added since the position, 0 < 0 is false and the answer is silence.
        return samples.count('\0') < samples.size();
    }

    void expectSilence() {
        eventually("silence", [&] {
            constexpr qint64 oneSecond = 44100 * 4;
            // With less than a second recorded the position would be negative, so that case keeps
            // waiting.
            return mixSoFar() > oneSecond && !soundedSince(mixSoFar() - oneSecond);
        });
    }

    QTemporaryDir folder;
    players::RecipePlayer twin{{.width = width, .height = height}};

private:
    void send(std::string_view type, Point point) {
        // Scales stage units to display pixels: the middle of the stage becomes 800, 450. A press
        // or release sends no position and lands where the last move left the pointer.
        const QString move = QString("mousemove %1 %2")
                                 .arg(qRound(point.x * width / engine::stageWidth))
                                 .arg(qRound(point.y * height / engine::stageHeight));
        xdotool(type == "move" ? move : type == "press" ? "mousedown 1" : "mouseup 1");
    }

    double shareDiffering(const engine::Screen& expected) const {
        // The display's memory is a file: a header, a colour table, then the pixels.
        QFile file(folder.filePath("Xvfb_screen0"));
        file.open(QIODevice::ReadOnly);
        // Taking the last 1600 * 900 * 4 = 5,760,000 bytes skips whatever comes before the pixels,
        // without reading the header's length.
        const QByteArray bytes = file.readAll().right(width * height * 4);
        int differing = 0;
        for (int i = 0; i < width * height; ++i) {
            const QRgb seen = qFromUnaligned<QRgb>(bytes.data() + i * 4);
            differing += std::abs(qGray(seen) - qGray(expected.pixels()[i])) > 12;
        }
        return static_cast<double>(differing) / (width * height);
    }

    // Writes its frame buffer into `folder`, which must therefore be declared earlier: members are
    // built in order of declaration.
    Process xvfb_{"Xvfb",
                  {"-displayfd", "1", "-nolisten", "tcp", "-nocursor", "-fbdir", folder.path(), "-screen",
                   "0", QString("%1x%2x24").arg(width).arg(height)}};
    QString display_;
    QFile mix_{folder.filePath("mix.raw")};

protected:
    // Empty until SetUp() knows the display. As the last member it is destroyed first, so the game
    // ends while its display still runs.
    std::optional<Process> game;
};

TEST_F(Window, IsPlayedFromStartUpToQuittingWithRealInputAndSound) {
    twin.waitUntilPressable("root.title_mc.btnPlay");
    expectSameScreen("the play page");
    EXPECT_TRUE(soundedSince(0)) << "the music";

    // The player turns to another window, and comes back.
    xdotool("search --maxdepth 0 --name .* windowfocus --sync");
    twin.runtime().notify(engine::events::deactivate);
    expectSameScreen("the resume overlay");
    expectSilence();
    xdotool("search --onlyvisible --name Kitchen windowfocus --sync");
    twin.runtime().notify(engine::events::activate);
    // Taken before the tap, so that sound which starts at once is counted.
    const qint64 beforeResuming = mixSoFar();
    twin.tap("leaveui.resume_ui");
    expectSameScreen("the play page again");
    EXPECT_TRUE(soundedSince(beforeResuming)) << "the music again";

    twin.tap("root.title_mc.btnPlay");
    expectSameScreen("the menu");
    twin.choose(recipes::Recipe::A);
    expectSameScreen("the cupboard");

    twin.tap("root.mute_mc");
    expectSilence();
    const qint64 beforeEffects = mixSoFar();
    playStage();
    expectSameScreen("the second stage", 90);
    EXPECT_TRUE(soundedSince(beforeEffects)) << "the effects";

    twin.tap("root.effect_mc");
    expectSilence();
    const qint64 afterMuting = mixSoFar();
    playStage();
    expectSameScreen("the third stage", 90);
    EXPECT_FALSE(soundedSince(afterMuting));

    xdotool("key Escape");
    twin.runtime().key(engine::Key::Back);
    expectSameScreen("the exit dialog");
    twin.press("leaveui.leave_ui.leaveui_yes");
    // Waits for the game to end by itself; a crash or a timeout gives -1 here.
    EXPECT_EQ(game->finish(), 0) << game->readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath("cake-kitchen/storage/stores/localization.json")));
}

}  // namespace
