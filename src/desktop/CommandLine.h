#pragma once

#include <QCommandLineParser>

#include "desktop/Services.h"

namespace desktop {

/// A program's options, with those that all share. It needs no display, so `--help` works anywhere.
class CommandLine {
public:
    /// Ends the process after `--help`, `--version` or a mistake.
    CommandLine(const QString& program, const QString& description,
                const QList<QCommandLineOption>& ownOptions, int argc, char** argv);

    bool has(const QString& option) const { return parser_.isSet(option); }
    QString value(const QString& option) const { return parser_.value(option); }
    ServiceOptions serviceOptions() const;

    /// Says what is wrong in one line and ends the process.
    [[noreturn]] void fail(const QString& problem) const;

private:
    std::string address(const QString& option) const;

    QString program_;
    QCommandLineParser parser_;
};

}  // namespace desktop
