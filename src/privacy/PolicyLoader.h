#pragma once

#include "platform/Http.h"
#include "privacy/McPolicy.h"

namespace privacy {

/// Fills the panel: from the cache at once, then from the server, which it asks again a few times while the
/// panel has no policy.
class PolicyLoader : public engine::Tracked {
public:
    explicit PolicyLoader(McPolicy& panel);

    void stopRetrying();
    /// Retries end when this clip shows another frame than now.
    void retryWhileOnFrameOf(engine::Clip& host);

private:
    static constexpr int retryInterval = 240;
    static constexpr int maxRetries = 5;

    void getTextFromHtml();
    void countDown();

    McPolicy& panel_;
    int countdown_ = retryInterval;
    int retries_ = 0;
    engine::Weak<engine::Clip> host_;
    int hostFrame_ = 0;
};

}  // namespace privacy
