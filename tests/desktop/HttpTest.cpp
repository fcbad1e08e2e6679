/*
 * Sends real requests through QtHttp to a small local server and checks which replies count as a
 * success. The helper ask turns the asynchronous call into a plain return value, where nullopt
 * stands for any failure. The tests go from good requests over the kinds of failure to encrypted
 * connections.
 */
#include <QEventLoop>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

#include <gtest/gtest.h>

#include "desktop/QtHttp.h"
#include "headless/HeadlessGame.h"
#include "server/Server.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

struct Http : testing::Test {
    Http() { headless::startQt(); }

    // Runs an event loop of its own until the callback has delivered the reply. Each call has a
    // new QtHttp, so it works with the limits given and the TLS defaults of that moment.
    static platform::HttpReply ask(const platform::HttpRequest& request, HttpLimits limits = {}) {
        QtHttp http(limits);
        QEventLoop loop;
        std::optional<platform::HttpReply> answer;
        http.send(request, [&](platform::HttpReply reply) {
            EXPECT_FALSE(answer) << "answered twice";
            answer.emplace(std::move(reply));
            loop.quit();
        });
        // The callback may already have run inside send; the loop would then have no one left to
        // end it.
        if (!answer) loop.exec();
        return *answer;
    }

    server::Server server;
};

TEST_F(Http, GetsAndPostsForms) {
    server.handle("echo", [](const server::Request& r) {
        return server::Reply{r.method + " " + r.parameters.at("say")};
    });
    // The encoded ampersand must arrive as part of the value and not split the query. In the next
    // line the second field, the form, turns the request into a POST.
    EXPECT_EQ(ask({server.address() + "echo?say=a%26b"}), "GET a&b");
    EXPECT_EQ(ask({server.address() + "echo", "say=hello"}), "POST hello");
}

TEST_F(Http, EverythingButATimelyAndModest2xxReplyFails) {
    server.answer("broken", {.body = "sorry", .status = 500});
    server.answer("unchanged", {.status = 304});
    server.answer("huge", {std::string(300000, 'x')});
    server.hang("slow");
    for (const std::string& url :
         {server.address() + "broken", server.address() + "unchanged", server.address() + "huge",
          server.address() + "slow", server::deadAddress(), std::string("file:///etc/hostname"),
          std::string("consent.php")}) {
        // The limits are small to keep the test quick: the huge body has three times the bytes
        // allowed, and the hanging address is given up after half a second. The last two URLs are
        // a local file and a relative path.
        EXPECT_EQ(ask({url}, {.time = 500ms, .replyBytes = 100000}), std::nullopt) << url;
    }
}

TEST_F(Http, ACertificateCountsOnlyWhenItIsTrusted) {
    QProcess openssl;
    // The certificate names the loopback address, so a wrong host cannot be the cause of the
    // refusal; only the missing trust can. Key and certificate come out in one PEM text, from
    // which each class below reads its own block.
    openssl.startCommand(
        "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
        "-keyout - -out -");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray keyAndCertificate = openssl.readAllStandardOutput();

    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(keyAndCertificate));
    identity.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Rsa));
    // The server asks for no certificate from its client.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer secure;
    secure.setSslConfiguration(identity);
    QObject::connect(&secure, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* client = secure.nextPendingConnection();
        QObject::connect(client, &QIODevice::readyRead,
                         [client] { client->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"); });
    });
    ASSERT_TRUE(secure.listen(QHostAddress::LocalHost));
    const std::string url = "https://127.0.0.1:" + std::to_string(secure.serverPort()) + "/";
    EXPECT_EQ(ask({url}), std::nullopt);

    // The same server is accepted once its certificate is among the authorities. This default
    // holds for the whole process.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(ask({url}), "hi");
}

}  // namespace
}  // namespace desktop
