#pragma once

#include <chrono>
#include <memory>

#include "platform/Http.h"

class QNetworkAccessManager;

namespace desktop {

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    long long replyBytes = 8 << 20;
};

/// Certificates are verified, and no redirect leads from https to http.
class QtHttp final : public platform::Http {
public:
    explicit QtHttp(HttpLimits limits = {});
    ~QtHttp() override;

    void send(const platform::HttpRequest& request, std::function<void(platform::HttpReply)> done) override;

    bool busy() const { return underWay_ > 0; }

private:
    HttpLimits limits_;
    int underWay_ = 0;
    /// Made at the first real request: it is slow to start, and a game without hosts never needs it.
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace desktop
