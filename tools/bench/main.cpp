/*
 * Measures the game's speed and memory, compares each figure with a budget and returns 1 if one is
 * exceeded. The start-up time comes first, from separate runs of the real program; then a child
 * process writes the input script, which a replay in this process plays round by round while the
 * memory peak is read after each. With --script the program is that child: it prints the input and
 * measures nothing.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "bench/Replay.h"
#include "bench/Script.h"
#include "desktop/CommandLine.h"
#include "desktop/Heap.h"

namespace {

// Finds a program in the directory of the running one, whatever the working directory is.
QString program(const std::string& name) {
    return QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
}

/// The most that the process held since the last call. The mark is then set back, so that each call gives
/// the peak of its own stretch of play.
double peakMegabytesSinceLastCall() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmHWM:")) continue;
        std::ofstream reset("/proc/self/clear_refs");
        // Writing 5 sets the kernel's peak mark back to the present use. The flush makes a refusal
        // show up before the check below.
        reset << "5" << std::flush;
        if (!reset) break;
        // The line gives units of 1024 bytes, so 100000 becomes 102.4 MB.
        return std::stod(line.substr(line.find(':') + 1)) * 1024 / 1e6;
    }
    throw std::runtime_error("the peak memory cannot be read and set back");
}

/// The real program, on the display if there is one. The median of five starts.
double timeToFirstPicture(const QString& dataDir) {
    std::vector<float> times;
    for (int start = 0; start < 5; ++start) {
        QProcess game;
        game.setReadChannel(QProcess::StandardError);
        const bench::Stopwatch watch;
        game.start(program("cake-kitchen"), {"--verbose", "--data-dir", dataDir});
        // The output is gathered up because the phrase may arrive in pieces. A game that ends or
        // stays quiet too long makes the wait fail.
        for (QByteArray said; !said.contains("first picture"); said += game.readAll()) {
            if (!game.waitForReadyRead())
                throw std::runtime_error("the game did not start: " + said.toStdString());
        }
        times.push_back(static_cast<float>(watch.milliseconds()));
        game.kill();
        // The old process must be gone before the next start uses the same data directory.
        game.waitForFinished();
    }
    return bench::percentile(times, 0.5);
}

// The budget is an upper limit; a value equal to it still passes.
struct Figure {
    std::string name;
    double value;
    double budget;
    const char* unit;
};

std::vector<Figure> measure(int rounds) {
    // Set before the first child starts, because children inherit the environment.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir scratch;
    const double firstPicture = timeToFirstPicture(scratch.path());

    // Another process works the moves out, so that neither its time nor its warm caches count here.
    QProcess writer;
    writer.setStandardOutputFile(scratch.filePath("script"));
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(program("kitchen-bench"), {"--script", "--rounds", QString::number(rounds)});
    // -1 waits without a time limit, as the playing time grows with the rounds.
    if (!writer.waitForFinished(-1) || writer.exitCode() != 0)
        throw std::runtime_error("the game cannot be played through");

    std::vector<Figure> figures;
    {
        // This replay lives in a block of its own, so its game is gone before the next Replay is
        // made for the languages.
        bench::Replay replay;
        // A round has some 15,000 frames. Room for their times is made at once, or the record's own growth
        // would count as the game's.
        replay.frameTimes.reserve(static_cast<std::size_t>(rounds) * 20000);
        std::ifstream script(scratch.filePath("script").toStdString());
        // The first peak also covers everything before the first round, such as loading. That is
        // why growth is counted from the second, `peaks.at(1)`, and at least two rounds are
        // needed.
        std::vector<double> peaks;
        while (replay.playRound(script)) peaks.push_back(peakMegabytesSinceLastCall());
        const double copy = replay.copyFrameBuffer();
        std::printf(
            "%zu frames in %zu rounds; copying the frame buffer takes %.2f ms\npeak of each round, MB:",
            replay.frameTimes.size(), peaks.size(), copy);
        for (const double peak : peaks) std::printf(" %.1f", peak);
        std::printf("\n");
        // The median frame is judged by this machine's own copying speed: a copy of 0.5 ms allows
        // 1.5 ms. Growth is in percent, so peaks of 100 MB in the second round and 103 MB in the
        // last give 3, over the budget of 2.
        figures = {
            {"median frame", bench::percentile(replay.frameTimes, 0.5), 3 * copy, "ms"},
            {"99th-percentile frame", bench::percentile(replay.frameTimes, 0.99), 4, "ms"},
            {"worst frame (" + replay.slowestScreen + ")", bench::percentile(replay.frameTimes, 1), 33, "ms"},
            {"painted when nothing changes", static_cast<double>(replay.pixelsPaintedAtRest()), 0, "px"},
            {"peak memory", std::ranges::max(peaks), 150, "MB"},
            {"growth, second round to last", 100 * (peaks.back() / peaks.at(1) - 1), 2, "%"},
        };
    }
    figures.push_back({"change of language", bench::Replay().changeLanguages(), 100, "ms"});
    figures.push_back({"process start to first picture", firstPicture, 200, "ms"});
    return figures;
}

int report(const std::vector<Figure>& figures) {
    int missed = 0;
    for (const auto& [name, value, budget, unit] : figures) {
        std::printf("%-36s %8.2f %-2s   budget %6.2f%s\n", name.c_str(), value, unit, budget,
                    value > budget ? "   MISSED" : "");
        missed += value > budget;
    }
    return missed > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::shapeTheHeap(argv);  // as the game does
    const desktop::CommandLine line("kitchen-bench",
                                    "Plays all three modes at 1920 x 1080 and prints speed and memory.",
                                    {{"rounds", "How often to play them; at least 2.", "N", "10"},
                                     {"script", "Only print the input, as commands for kitchen-drive."}},
                                    argc, argv);
    const int rounds = line.value("rounds").toInt();
    // Text that is not a number becomes 0 and is refused here too. A script alone needs no second
    // round to compare with.
    if (rounds < (line.has("script") ? 1 : 2)) line.fail("--rounds needs a larger number.");
    try {
        if (!line.has("script")) return report(measure(rounds));
        bench::writeScript(std::cout, rounds);
    } catch (const std::exception& error) {
        line.fail(error.what());
    }
}
