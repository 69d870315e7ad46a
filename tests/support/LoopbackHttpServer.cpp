#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <stdexcept>

LoopbackHttpServer::LoopbackHttpServer() {
    // One request per connection: a kept-alive client connection would otherwise hold the server's
    // shutdown for the whole keep-alive time.
    server_.set_keep_alive_max_count(1);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    if (thread_.joinable()) {
        server_.stop();
        thread_.join();
    }
}

void LoopbackHttpServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) {
        throw std::runtime_error("the loopback server could not bind a port");
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only acts on a running server, so the destructor must not come before this point.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the loopback server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

QString LoopbackHttpServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
