/*
 * Checks the wrapper around the native extension with a context that writes down each call and
 * then throws. The context also hands its status listener to the test, which plays the native side
 * by sending notices through sendStatus. The SDK itself has to start even when no context can be
 * made.
 */
#include "SdkTest.h"
#include "halvane/extension/Halvane.h"

namespace halvane::extension {
namespace {

using namespace testing;

class Extension : public SdkTest {
protected:
    struct FailingContext : platform::ExtensionContext {
        explicit FailingContext(Extension& test) : test(test) {}

        std::string call(std::string_view function, std::string_view argument) override {
            test.calls.push_back(std::string(function) + ' ' + std::string(argument));
            throw std::runtime_error("failed");
        }
        void listen(StatusListener listener) override { test.sendStatus = listener; }

        Extension& test;
    };

    Extension() {
        player->platform().createExtensionContext = [this](auto) {
            return std::make_unique<FailingContext>(*this);
        };
    }

    Texts calls;
    platform::ExtensionContext::StatusListener sendStatus;
};

TEST_F(Extension, TheSdkStartsWithoutOne) {
    player->platform().createExtensionContext = nullptr;
    EXPECT_THROW(Halvane::service(), std::runtime_error);
    startAndAuthenticate();
    EXPECT_TRUE(HalVane::moreGamesEnable());
}

TEST_F(Extension, TheDesktopsStandInIsNotSupported) {
    // A fresh player has its own factory again, so the failing context is out of play.
    relaunch();
    EXPECT_FALSE(Halvane::isSupported());
}

TEST_F(Extension, FailedCallsGiveDefaultsButNoMadeUpId) {
    EXPECT_EQ(Halvane::service().nativeVersion(), "0");
    EXPECT_EQ(Halvane::service().implementation(), "unknown");
    EXPECT_THROW(Halvane::service().uniqueId(), std::runtime_error);
    // A call without an argument still has the space that the context puts behind the name.
    EXPECT_THAT(calls, ElementsAre("version ", "implementation ", "deviceUniqueId vendor"));
}

TEST_F(Extension, NoticesBecomeEventsUntilItIsDisposedOf) {
    const std::string removed(PackageManagerEvent::PACKAGE_REMOVED);
    Texts heard;
    Halvane::service().addEventListener(removed, *this, [&](engine::Event& event) {
        heard.push_back(static_cast<PackageManagerEvent&>(event).packageName);
    });
    Halvane::service().addEventListener(ErrorEvent::ERROR, *this, [&](engine::Event& event) {
        heard.push_back(static_cast<ErrorEvent&>(event).text);
        // Disposing from within a listener has to work, and the notice sent after it must not be
        // heard.
        Halvane::service().dispose();
    });
    sendStatus(removed, "not JSON");
    sendStatus(removed, R"({"packageName": "org.example.bunny"})");
    sendStatus("extension:error", "broken");
    sendStatus(removed, R"({"packageName": "org.example.late"})");
    player->tick();
    EXPECT_THAT(heard, ElementsAre("org.example.bunny", "broken"));
    // The native side was asked for the package notice alone, not for errors, and the failure of
    // that call did not cost the listener.
    EXPECT_THAT(calls, ElementsAre("addEventListener " + removed));
}

}  // namespace
}  // namespace halvane::extension
