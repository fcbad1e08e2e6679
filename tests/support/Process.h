#pragma once

#include <QFileInfo>
#include <QProcess>

#include "headless/HeadlessGame.h"

namespace support {

/// One of the programs that are built beside this test.
inline QString built(const QString& name) {
    return QFileInfo("/proc/self/exe").symLinkTarget().section('/', 0, -2) + '/' + name;
}

/// A process that ends with the test.
class Process : public QProcess {
public:
    Process(const QString& program, const QStringList& arguments,
            const QMap<QString, QString>& settings = {}) {
        headless::startQt();
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : settings.asKeyValueRange()) environment.insert(name, value);
        setProcessEnvironment(environment);
        start(program, arguments);
    }

    ~Process() override {
        terminate();
        waitForFinished();
    }

    /// Gives it this input and waits for its end.
    int finish(const QByteArray& input = {}) {
        write(input);
        closeWriteChannel();
        waitForFinished(120000);
        return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
    }
};

}  // namespace support
