/*
 * Sends a request through Qt and hands done the body for a 2xx status, otherwise nothing. A URL
 * that is not http or https, or has no host, is answered before send returns; a real request is
 * answered when its reply finishes. Too much time or too many bytes abort the reply, which then
 * finishes as an error and takes the same path.
 */
#include "desktop/QtHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace desktop {
namespace {

platform::HttpReply bodyOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status / 100 != 2) return std::nullopt;
    return reply.readAll().toStdString();
}

}  // namespace

QtHttp::QtHttp(HttpLimits limits) : limits_(limits) {}

QtHttp::~QtHttp() = default;

void QtHttp::send(const platform::HttpRequest& request, std::function<void(platform::HttpReply)> done) {
    const QUrl url(QString::fromStdString(request.url));
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return done(std::nullopt);
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest message(url);
    if (request.form)
        message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = request.form ? network_->post(message, QByteArray::fromStdString(*request.form))
                                        : network_->get(message);

    ++underWay_;
    QTimer::singleShot(limits_.time, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit = limits_.replyBytes] {
        // Nothing is read before the end, so this counts the whole body so far. The default of 8
        // << 20 lets 8,388,608 bytes through and stops at one more.
        if (reply->bytesAvailable() > limit) reply->abort();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [this, reply, done = std::move(done)] {
            --underWay_;
            // Deleted later, since the reply is still sending this signal and bodyOf has yet to
            // read it.
            reply->deleteLater();
            done(bodyOf(*reply));
        },
        Qt::SingleShotConnection);
}

}  // namespace desktop
