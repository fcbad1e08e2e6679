#include "server/Server.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "server/Routes.h"

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";

bool covers(std::string_view pattern, std::string_view route) {
    return pattern.ends_with('*') ? route.starts_with(pattern.substr(0, pattern.size() - 1))
                                  : pattern == route;
}

Request describe(const httplib::Request& sent) {
    const std::string path = sent.path.substr(sent.path.starts_with('/'));
    const std::string within = sent.has_param("r") ? "?r=" + sent.get_param_value("r") : "";
    return {sent.method,   path,     sent.target, {sent.params.begin(), sent.params.end()},
            path + within, sent.body};
}

}  // namespace

class Server::Implementation {
public:
    Implementation() {
        const auto serve = [this](const httplib::Request& sent, httplib::Response& response) {
            const Request request = describe(sent);
            const Reply reply = admit(request)(request);
            response.status = reply.status;
            response.set_content(reply.body, reply.type.c_str());
        };
        http.Get(".*", serve).Post(".*", serve);
        // An idle connection would hold up the server's end.
        http.set_keep_alive_max_count(1);
        port = http.bind_to_any_port(loopback);
        if (port < 0) throw std::runtime_error("No free port on the loopback address");
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    ~Implementation() {
        http.stop();
        listener.join();
    }

    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Handler> handlers;
    std::vector<std::string> hanging;
    std::vector<Request> requests;
    std::function<void(const Request&)> watcher;

private:
    Handler admit(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        if (watcher) watcher(request);
        released.wait(lock, [&] {
            return std::ranges::none_of(hanging, [&](auto& route) { return covers(route, request.route); });
        });
        return handlerFor(request.route);
    }

    Handler handlerFor(std::string route) const {
        if (handlers.contains(route)) return handlers.at(route);
        while (!handlers.contains(route + '*')) route.pop_back();
        return handlers.at(route + '*');
    }

    httplib::Server http;
    std::thread listener;
};

Server::Server() : self(std::make_unique<Implementation>()) {
    fail("*", 404);
    addConsentRoutes(*this);
    addPublisherRoutes(*this);
}

Server::~Server() {
    release();
}

std::string Server::address() const {
    return std::string("http://") + loopback + ":" + std::to_string(self->port) + "/";
}

void Server::handle(const std::string& route, Handler handler) {
    const std::lock_guard lock(self->mutex);
    self->handlers[route] = std::move(handler);
}

void Server::answer(const std::string& route, Reply reply) {
    handle(route, [reply = std::move(reply)](const Request&) { return reply; });
}

void Server::fail(const std::string& route, int status) {
    answer(route, {.body = "Error " + std::to_string(status), .status = status});
}

void Server::hang(const std::string& route) {
    const std::lock_guard lock(self->mutex);
    self->hanging.push_back(route);
}

void Server::release() {
    const std::lock_guard lock(self->mutex);
    self->hanging.clear();
    self->released.notify_all();
}

std::vector<Request> Server::requests(const std::string& route) const {
    const std::lock_guard lock(self->mutex);
    std::vector<Request> found = self->requests;
    std::erase_if(found, [&](const Request& request) { return !covers(route, request.route); });
    return found;
}

void Server::watch(std::function<void(const Request&)> watcher) {
    const std::lock_guard lock(self->mutex);
    self->watcher = std::move(watcher);
}

std::string deadAddress() {
    return Server().address();
}

}  // namespace server
