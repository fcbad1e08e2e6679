/*
 * Builds an engine runtime on the desktop services, with a Recorder in place of sound and system
 * and an offscreen Qt application underneath. World owns the folder, the recorder and the
 * services; the constructor creates it after Qt and before the runtime, which takes its platform
 * from it. Frames pass through tick, while waitRealTime and waitForReplies run Qt's event loop
 * without one.
 */
#include "headless/HeadlessGame.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "desktop/LeakRules.h"
#include "desktop/Services.h"
#include "headless/Recorder.h"
#include "shell/Game.h"

namespace headless {

struct HeadlessGame::World {
    explicit World(const Options& options)
        : dataDir(options.dataDir.empty() ? scratch.emplace().path().toStdString()
                                          : options.dataDir.string()),
          recorder(dataDir),
          services(
              {dataDir, options.consentUrl, options.publisherUrl, options.demoAds}, recorder, recorder,
              {.language = options.language, .screenWidth = options.width, .screenHeight = options.height}) {}

    // Declared first because dataDir's initialiser fills it. Members are destroyed in reverse
    // order, so the temporary folder is removed last, after the services and the recorder.
    std::optional<QTemporaryDir> scratch;
    std::filesystem::path dataDir;
    Recorder recorder;
    desktop::Services services;
};

void startQt() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt complains when this is unset, though nothing here needs it.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) qputenv("QT_LOGGING_RULES", "default.warning=false");
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static char name[] = "headless";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    // Never destroyed: Qt's own statics may be gone by the time ours are.
    [[maybe_unused]] static auto* const application = new QGuiApplication(argc, argv);
}

HeadlessGame::HeadlessGame(const Options& options) : screen_(options.width, options.height) {
    startQt();
    world_ = std::make_unique<World>(options);
    runtime_ = std::make_unique<engine::Runtime>(platform(), options.seed);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::start() {
    runtime_->run(shell::startGame);
}

void HeadlessGame::tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) runtime_->tick();
}

void HeadlessGame::waitRealTime(int milliseconds) {
    QEventLoop loop;
    // The timer's quit ends exec; until then network replies and other Qt events are handled.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Polls in slices of a millisecond. It returns at once when nothing is awaited and has no time
// limit of its own.
void HeadlessGame::waitForReplies() {
    while (world_->services.awaitsReplies()) waitRealTime(1);
}

engine::Screen& HeadlessGame::paint() {
    screen_.paint(runtime_->stage);
    return screen_;
}

bool HeadlessGame::shot(const std::filesystem::path& file) {
    return desktop::writeWhole(file, paint().toPng());
}

platform::Platform& HeadlessGame::platform() {
    return world_->services.platform();
}

const std::filesystem::path& HeadlessGame::dataDir() const {
    return world_->dataDir;
}

std::vector<Happening>& HeadlessGame::happenings() {
    return world_->recorder.happenings;
}

void HeadlessGame::cancelSaves(bool cancel) {
    world_->recorder.cancelsSaves = cancel;
}

}  // namespace headless
