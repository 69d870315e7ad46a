#pragma once

#include <httplib.h>

#include <QString>

#include <thread>

// A real HTTP server on 127.0.0.1 at a free port, standing in for an outside service. Register the
// handlers on routes() first, then start(). Handlers run on the server's own threads, so what they
// share with the test needs a lock or an atomic. Destroying the server stops it and waits for it.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& routes() { return server_; }
    // Returns once the server accepts connections; throws when it cannot listen.
    void start();
    // "http://127.0.0.1:<port>", without a trailing slash; valid after start().
    QString baseUrl() const;

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};
