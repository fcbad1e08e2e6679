#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <iostream>

#include <unistd.h>

#include "server/Server.h"

namespace {

/// It takes no options of its own; like the game's programs it answers --help and --version, and ends with
/// one line for anything else.
void readCommandLine(int argc, char** argv) {
    const QCoreApplication forTheHelpText(argc, argv);
    QCoreApplication::setApplicationName("kitchen-server");
    QCoreApplication::setApplicationVersion(KITCHEN_VERSION);
    QCommandLineParser line;
    line.setApplicationDescription(
        "The consent server and the publisher's service, on loopback. It prints its address, and then each "
        "request.");
    line.addOptions({{{"h", "help"}, "Show this help."}, {"version", "Show the version."}});

    QString problem;
    if (!line.parse(QCoreApplication::arguments()))
        problem = line.errorText();
    else if (!line.positionalArguments().empty())
        problem = "Unexpected argument '" + line.positionalArguments()[0] + "'.";
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "kitchen-server: %s\n", qPrintable(problem));
        std::_Exit(2);
    }
    if (line.isSet("help")) line.showHelp();
    if (line.isSet("version")) line.showVersion();
}

}  // namespace

int main(int argc, char** argv) {
    readCommandLine(argc, argv);
    server::Server server;
    std::cout << server.address() << std::endl;
    server.watch([](const server::Request& request) {
        std::cout << request.method << ' ' << request.target << (request.body.empty() ? "" : " ")
                  << request.body << std::endl;
    });
    for (;;) pause();
}
