/*
 * Runs an HTTP server on a free loopback port in its own thread and logs each request before
 * answering it. The answer comes from the first matching script, else from the first matching
 * route, else it is a 404. Routes are read without a lock and so must be registered before
 * start(), while scripts can be added at any time. The log, the scripts and the releasing_ flag
 * are guarded by mutex_. Answers that wait on purpose watch that flag, which lets stop() end them.
 */
#include "support/LoopbackHttpServer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

LoopbackHttpServer::LoopbackHttpServer() {
    // One request per connection: a kept-alive client connection would otherwise hold the server's
    // shutdown for the whole keep-alive time.
    server_.set_keep_alive_max_count(1);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

// The waiting answers are released before the thread is joined; otherwise a hanging one would
// block the join forever. A second call, as when a derived destructor has already stopped the
// server, finds no joinable thread and does nothing more. The flag is never cleared, so later
// pauses end at once.
void LoopbackHttpServer::stop() {
    {
        std::lock_guard lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
        server_.stop();
        thread_.join();
    }
}

std::string LoopbackHttpServer::LoggedRequest::header(const std::string& name) const {
    // httplib keeps headers in a case-insensitive map.
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::string LoopbackHttpServer::LoggedRequest::param(const std::string& name) const {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

void LoopbackHttpServer::handle(const std::string& method, const std::string& pathPattern, Handler handler) {
    // The pattern is compiled here, so a malformed one throws at registration. It has to match the
    // whole path, and of several matching routes the one added first wins.
    routes_.push_back({method, std::regex(pathPattern), std::move(handler)});
}

// Unlike a route, a script compares the path literally. Scripts for the same request are used up
// in the order added: one with times 1 followed by one with times 2 gives the first answer once,
// the second twice, and then the routes take over.
void LoopbackHttpServer::script(const std::string& method, const std::string& path, Answer answer, int times,
                                const std::string& paramContains) {
    std::lock_guard lock(mutex_);
    scripts_.push_back({method, path, paramContains, std::move(answer), times});
}

bool LoopbackHttpServer::Script::matches(const httplib::Request& request) const {
    if (method != request.method || path != request.path) {
        return false;
    }
    // Looks at the values of all parameters, not their names. Form fields count too, since
    // readAndServe() has merged them in.
    return paramContains.empty() ||
           std::any_of(request.params.begin(), request.params.end(), [&](const auto& param) {
               return param.second.find(paramContains) != std::string::npos;
           });
}

void LoopbackHttpServer::start() {
    const auto serveAny = [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response);
    };
    // Methods with a body use a content reader, which leaves the reading to readAndServe() and
    // lets it keep multipart parts in the order sent.
    const auto readAny = [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) {
        readAndServe(request, response, reader);
    };
    server_.Get(".*", serveAny);
    server_.Post(".*", readAny);
    server_.Put(".*", readAny);
    server_.Patch(".*", readAny);
    server_.Delete(".*", serveAny);
    // The system picks the port, so servers running side by side don't collide.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) {
        throw std::runtime_error("the loopback server could not bind a port");
    }
    // listen_after_bind() blocks until the server stops, hence the separate thread.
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

QString LoopbackHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

std::vector<LoopbackHttpServer::LoggedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void LoopbackHttpServer::clearRequests() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

void LoopbackHttpServer::readAndServe(const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& reader) {
    httplib::Request read = request;
    std::vector<httplib::MultipartFormData> parts;
    if (request.is_multipart_form_data()) {
        reader(
            [&](const httplib::MultipartFormData& part) {
                parts.push_back(part);
                return true;
            },
            [&](const char* data, size_t size) {
                // A part's header callback runs before its content arrives, so back() is the part
                // being filled, over as many chunks as it takes.
                parts.back().content.append(data, size);
                return true;
            });
        for (const auto& part : parts) {
            read.files.emplace(part.name, part);
        }
    } else {
        reader([&](const char* data, size_t size) {
            read.body.append(data, size);
            return true;
        });
        // As httplib does for a handler that reads no content itself: a form's fields join the parameters.
        if (request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
            // The content type is compared by prefix, so one followed by "; charset=utf-8" counts
            // as well.
            httplib::detail::parse_query_text(read.body, read.params);
        }
    }
    serve(read, response, std::move(parts));
}

void LoopbackHttpServer::serve(const httplib::Request& request, httplib::Response& response,
                               std::vector<httplib::MultipartFormData> parts) {
    {
        // Logged before any answer is chosen, so a request that is left hanging still shows up in
        // requests(). The lock is released before the script lookup, which takes it again.
        std::lock_guard lock(mutex_);
        log_.push_back({request.method, request.target, request.path, request.params, request.headers,
                        request.body, std::move(parts)});
    }
    Answer scripted;
    if (takeScript(request, scripted)) {
        play(scripted, response);
        return;
    }
    // The match results point into the path string they were made from, so the match runs on the
    // copy's own path and the handler receives that same copy.
    httplib::Request routed = request;
    for (const Route& route : routes_) {
        if (route.method == request.method && std::regex_match(routed.path, routed.matches, route.pattern)) {
            route.handler(routed, response);
            return;
        }
    }
    response.status = 404;
}

bool LoopbackHttpServer::takeScript(const httplib::Request& request, Answer& answer) {
    std::lock_guard lock(mutex_);
    for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
        if (it->matches(request)) {
            // Copied out so that play() can wait without holding the lock, and before the script
            // may be erased.
            answer = it->answer;
            // With times 2, the first use leaves 1 and the second reaches 0 and removes the
            // script.
            if (it->remaining != always && --it->remaining == 0) {
                scripts_.erase(it);
            }
            return true;
        }
    }
    return false;
}

void LoopbackHttpServer::play(const Answer& answer, httplib::Response& response) {
    // False means the server is stopping, so the answer is abandoned.
    if (!pause(answer.delay)) {
        return;
    }
    if (answer.fault == Fault::hang) {
        waitForRelease();
        return;
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
    switch (answer.fault) {
        case Fault::stallBody:
            // The promised length is one byte more than is ever sent.
            response.set_content_provider(
                answer.body.size() + 1, answer.contentType,
                [this, body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                    // A body of 10 bytes is announced as 11: the client gets all 10, then waits
                    // until stop() ends the transfer.
                    sink.write(body.data(), body.size());
                    waitForRelease();
                    return false;
                });
            break;
        case Fault::dribble:
            response.set_content_provider(
                answer.body.size(), answer.contentType,
                [this, body = answer.body](size_t offset, size_t, httplib::DataSink& sink) {
                    // Called again with a higher offset after each byte, so a body of 20 bytes
                    // takes about a second.
                    return pause(std::chrono::milliseconds(50)) && sink.write(body.data() + offset, 1);
                });
            break;
        case Fault::close:
            // The extra byte keeps the promised length above zero, so even an empty body ends as a
            // broken transfer.
            response.set_content_provider(answer.body.size() + 1, answer.contentType,
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
            break;
        default:
            response.set_content(answer.body, answer.contentType);
    }
}

bool LoopbackHttpServer::pause(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    // wait_for() returns true when releasing_ is set, hence the negation: true means the full time
    // passed. A zero duration returns at once.
    return !released_.wait_for(lock, duration, [this] { return releasing_; });
}

void LoopbackHttpServer::waitForRelease() {
    std::unique_lock lock(mutex_);
    // The condition covers both a spurious wake-up and a stop() that came before the wait began.
    released_.wait(lock, [this] { return releasing_; });
}

std::string compactJson(const QJsonObject& object) {
    // QJsonObject keeps its keys sorted, so the text doesn't depend on insertion order.
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}
