/*
 * Runs one game as a line-based service on standard input and output. The command line becomes
 * headless::Options, the game is started, and then each input line goes to drive::answer, whose
 * reply is flushed by endl before the next line is read. End of input ends the loop, and the
 * exiting event is sent while the game still exists.
 */
#include <QRegularExpression>
#include <iostream>

#include "desktop/CommandLine.h"
#include "drive/Driver.h"

namespace {

headless::Options readOptions(int argc, char** argv) {
    const desktop::CommandLine line(
        "kitchen-drive",
        "Cake Kitchen without a window, on virtual time. One command a line; one line of JSON in reply:" +
            QString::fromStdString(drive::commandHelp()),
        {{"seed", "The seed of the game's dice.", "N", "1"},
         {"language", "The device's language.", "CODE", "en"},
         {"size", "The size of pictures.", "WxH", "1280x768"}},
        argc, argv);

    bool isNumber = false;
    const auto seed = line.value("seed").toULongLong(&isNumber);
    if (!isNumber) line.fail("--seed needs a whole number.");
    // Each side is one to four digits without a leading zero: 1x9999 passes, 0x768 and 10000x768
    // do not.
    const auto size = QRegularExpression(R"(^([1-9]\d{0,3})x([1-9]\d{0,3})$)").match(line.value("size"));
    if (!size.hasMatch()) line.fail("--size needs a width and a height below 10000, such as 1280x768.");

    const desktop::ServiceOptions services = line.serviceOptions();
    return {seed,
            services.dataDir,
            line.value("language").toStdString(),
            size.captured(1).toInt(),
            size.captured(2).toInt(),
            services.consentUrl,
            services.publisherUrl,
            services.demoAds};
}

}  // namespace

int main(int argc, char** argv) {
    headless::HeadlessGame game(readOptions(argc, argv));
    game.start();
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::answer(game, line) << std::endl;
    game.runtime().notify(engine::events::exiting);
}
