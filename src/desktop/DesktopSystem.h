/*
 * Describes the machine to the game and implements the platform's system interface for the
 * desktop, writing log lines only when made verbose.
 */
#pragma once

#include "platform/Device.h"
#include "platform/System.h"

namespace desktop {

// Needs a QGuiApplication with a primary screen, whose pointer it dereferences.
platform::Device thisDevice();

class DesktopSystem final : public platform::System {
public:
    explicit DesktopSystem(bool verbose) : verbose_(verbose) {}

    std::chrono::system_clock::time_point today() override { return std::chrono::system_clock::now(); }
    void openUrl(const std::string& url) override;
    void saveFile(const std::string& suggestedName, std::string bytes,
                  std::function<void(platform::SaveResult)> done) override;
    void log(std::string_view line) override;
    void quit() override;

private:
    bool verbose_;
};

}  // namespace desktop
