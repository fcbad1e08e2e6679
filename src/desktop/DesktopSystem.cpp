/*
 * Answers the game's system calls through Qt: device data, links, saving, logging and quitting. It
 * needs a live QApplication for the screen, the dialog and the event loop. Saving does not block:
 * the call returns with the dialog open, and the outcome comes later through `done`.
 */
#include "desktop/DesktopSystem.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QScreen>
#include <QStandardPaths>
#include <iostream>

#include "desktop/DiskFiles.h"

namespace desktop {

platform::Device thisDevice() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    // Qt reports the size in logical units; the ratio turns it into pixels, so 1280 by 720 at 1.5
    // becomes 1920 by 1080.
    const QSize pixels = screen.size() * screen.devicePixelRatio();
    const QLocale locale(QLocale::system().uiLanguages().value(0));
    return {.language = locale.bcp47Name().toStdString(),
            .screenWidth = pixels.width(),
            .screenHeight = pixels.height(),
            .screenDpi = qRound(screen.logicalDotsPerInch() * screen.devicePixelRatio())};
}

void DesktopSystem::openUrl(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) log("Nothing here opens " + url);
}

void DesktopSystem::saveFile(const std::string& suggestedName, std::string bytes,
                             std::function<void(platform::SaveResult)> done) {
    const QFileInfo name(QString::fromStdString(suggestedName));
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    auto* dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDirectory(pictures.exists() ? pictures : QDir::home());
    dialog->setDefaultSuffix(name.suffix());
    dialog->selectFile(name.fileName());

    // The callback owns the bytes and `done`, since both must outlive this call. It reports
    // Cancelled, Saved or Failed when the dialog finishes.
    QObject::connect(
        dialog, &QDialog::finished, [dialog, bytes = std::move(bytes), done = std::move(done)](int result) {
            using enum platform::SaveResult;
            if (result != QDialog::Accepted) return done(Cancelled);
            done(writeWhole(dialog->selectedFiles().value(0).toStdString(), bytes) ? Saved : Failed);
        });
    dialog->open();
}

void DesktopSystem::log(std::string_view line) {
    if (verbose_) std::cerr << line << '\n';
}

void DesktopSystem::quit() {
    QCoreApplication::exit();
}

}  // namespace desktop
