/*
 * Builds the program in steps: heap, command line, QApplication, then audio, system, services,
 * game and window, in an order that lets the later ones refer to the earlier. Leaving main
 * destroys them the other way round, so the window goes before the game it refers to. The sound
 * device and the network watch wait until the first picture is up.
 */
#include <QApplication>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <iostream>
#include <random>

#include "desktop/CommandLine.h"
#include "desktop/DesktopSystem.h"
#include "desktop/GameWindow.h"
#include "desktop/Heap.h"
#include "desktop/LeakRules.h"
#include "desktop/SdlAudio.h"
#include "shell/Game.h"

namespace {

/// Without a display Qt would print a page of advice and abort.
template <bool verbose>
void whileOpeningTheDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The flag is a template parameter because Qt takes a plain function pointer as its handler,
    // which cannot capture anything.
    if (verbose) std::cerr << message.toStdString() << '\n';
    if (type != QtFatalMsg) return;
    std::cerr << "cake-kitchen: There is no display to open a window on.\n";
    // Leaves at once: returning would let Qt abort, and the application is only half built.
    std::_Exit(1);
}

void onlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

void watchNetwork(engine::Runtime& game, QObject& lifetime) {
    // Without a backend there is no instance to connect to, and the game gets no network notices.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return;
    QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &lifetime,
                     [&game] { game.notify(engine::events::networkChange); });
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before QApplication, which takes its own options out of argv; a restart has to pass
    // them on whole.
    desktop::shapeTheHeap(argv);
    const desktop::CommandLine line("cake-kitchen", "A cake-cooking game for young children.",
                                    {{"windowed", "Play in a window instead of on the full screen."},
                                     {"verbose", "Write the debug log to standard error."}},
                                    argc, argv);
    const bool verbose = line.has("verbose");
    desktop::ServiceOptions options = line.serviceOptions();

    // Meant for the construction below, where a missing display is fatal; another handler takes
    // over right after it.
    qInstallMessageHandler(verbose ? whileOpeningTheDisplay<true> : whileOpeningTheDisplay<false>);
    QApplication application(argc, argv);
    qInstallMessageHandler(verbose ? nullptr : onlyFatalMessages);
    QApplication::setDesktopFileName("cake-kitchen");
    if (options.dataDir.empty()) {
        options.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    }

    desktop::SdlAudio audio;
    desktop::DesktopSystem system(verbose);
    desktop::Services services(options, audio, system, desktop::thisDevice());
    engine::Runtime game(services.platform(), std::random_device()());
    game.run(shell::startGame);

    desktop::GameWindow window(game);
    window.afterFirstPicture = [&] {
        system.log("The first picture is up.");
        if (!audio.open()) system.log("There is no sound device; playing silently.");
        watchNetwork(game, window);
    };
    line.has("windowed") ? window.show() : window.showFullScreen();
    const int status = QApplication::exec();
    // The game hears of the end while its window and services still exist.
    game.notify(engine::events::exiting);
    return status;
}
