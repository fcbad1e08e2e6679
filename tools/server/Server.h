#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace server {

struct Request {
    std::string method;
    /// Without the leading "/": "consent.php".
    std::string path;
    /// The path and the query, as they were sent.
    std::string target;
    /// The query and the form, decoded.
    std::map<std::string, std::string> parameters;
    /// The path and, where a parameter "r" names a route within it, that too: "index.php?r=campaign/view".
    std::string route;
    /// The form of a POST, as it was sent.
    std::string body;
};

struct Reply {
    std::string body;
    std::string type = "text/plain; charset=utf-8";
    int status = 200;
};

/// Runs on one of the server's threads.
using Handler = std::function<Reply(const Request&)>;

/// The consent server and the publisher's service, on a free port of the loopback address. It serves from
/// its construction to its end, and starts out answering every route with the samples.
///
/// A route that ends in "*" stands for all that begin like it; the most exact one answers.
class Server {
public:
    Server();
    ~Server();

    /// Ends in "/".
    std::string address() const;

    void handle(const std::string& route, Handler handler);
    void answer(const std::string& route, Reply reply);
    void fail(const std::string& route, int status = 500);
    /// Keeps the route's requests waiting until `release`, which lets them be answered as usual.
    void hang(const std::string& route);
    void release();

    /// What has arrived so far, oldest first.
    std::vector<Request> requests(const std::string& route = "*") const;
    /// Is told of each request as it arrives, one at a time.
    void watch(std::function<void(const Request&)> watcher);

private:
    class Implementation;
    std::unique_ptr<Implementation> self;
};

/// An address on which connections are refused.
std::string deadAddress();

}  // namespace server
