/*
 * Fills the panel from the cache, then asks the server and counts frames towards further tries.
 * Any page that arrives ends the retries, but only one the panel accepts as a policy is written to
 * the cache.
 */
#include "privacy/PolicyLoader.h"

#include "engine/Runtime.h"
#include "privacy/TextFiles.h"

namespace privacy {

using namespace engine;

namespace {

constexpr const char* cacheFile = "privacypolicy.ptx";

}  // namespace

PolicyLoader::PolicyLoader(McPolicy& panel) : panel_(panel) {
    stage().on(events::frame, *this, &PolicyLoader::countDown);
    panel_.updText(readTextFile(cacheFile));
    getTextFromHtml();
}

void PolicyLoader::stopRetrying() {
    stage().off(events::frame, *this);
}

void PolicyLoader::retryWhileOnFrameOf(Clip& host) {
    host_ = &host;
    hostFrame_ = host.currentFrame();
}

void PolicyLoader::getTextFromHtml() {
    const std::string address = outside().settings.consentUrl + "privacypolicy-apps.html";
    fetch({address}, *this, [this, address](const platform::HttpReply& page) {
        if (!page) return log("[errorPrivacyLoad]:" + address);
        stopRetrying();
        panel_.updText(*page);
        if (panel_.hasPolicy()) writeTextFile(cacheFile, *page);
    });
}

void PolicyLoader::countDown() {
    // The first request does not count as a retry. If all fail, the five retries come at frames
    // 240, 480, 720, 960 and 1200.
    if (retries_ == maxRetries || (host_ && host_->currentFrame() != hostFrame_)) return stopRetrying();
    if (panel_.hasPolicy() || --countdown_ > 0) return;
    countdown_ = retryInterval;
    ++retries_;
    getTextFromHtml();
}

}  // namespace privacy
