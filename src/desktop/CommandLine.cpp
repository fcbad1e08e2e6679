/*
 * Parses the arguments once, in the constructor, with the shared options added to the program's
 * own. A mistake ends the process with code 2 and one line on stderr. Addresses are checked only
 * when `serviceOptions` is called, so a bad one gets through the constructor.
 */
#include "desktop/CommandLine.h"

#include <QCoreApplication>
#include <QUrl>
#include <cstdio>

namespace desktop {

CommandLine::CommandLine(const QString& program, const QString& description,
                         const QList<QCommandLineOption>& ownOptions, int argc, char** argv)
    : program_(program) {
    // Lives only as long as this constructor: it supplies `arguments()` below and is gone before
    // the program makes its real application object.
    const QCoreApplication forTheHelpText(argc, argv);
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(KITCHEN_VERSION);

    parser_.setApplicationDescription(description);
    parser_.addOptions(ownOptions);
    parser_.addOptions({
        {"data-dir", "Keep stores and files in this folder.", "DIR"},
        {"consent-url", "The consent server.", "URL"},
        {"publisher-url", "The publisher's service.", "URL"},
        {"demo-ads", "Turn on the stand-ins for the ad, rating and identifier services."},
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
    });

    // Mistakes are handled before help, so `--help` beside an unknown option still fails.
    if (!parser_.parse(QCoreApplication::arguments())) fail(parser_.errorText());
    if (!parser_.positionalArguments().empty())
        fail("Unexpected argument '" + parser_.positionalArguments()[0] + "'.");
    if (has("help")) parser_.showHelp();
    if (has("version")) parser_.showVersion();
}

ServiceOptions CommandLine::serviceOptions() const {
    return {value("data-dir").toStdString(), address("consent-url"), address("publisher-url"),
            has("demo-ads")};
}

std::string CommandLine::address(const QString& option) const {
    const QString text = value(option);
    if (text.isEmpty()) return {};
    const QUrl url(text);
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        fail("--" + option + " needs an http or https address.");
    }
    // Adds the closing slash if it is missing: an address ending in `/api` becomes one ending in
    // `/api/`.
    return (text.endsWith('/') ? text : text + '/').toStdString();
}

void CommandLine::fail(const QString& problem) const {
    std::fprintf(stderr, "%s: %s\n", qPrintable(program_), qPrintable(problem));
    // Leaves without running static destructors or exit handlers.
    std::_Exit(2);
}

}  // namespace desktop
