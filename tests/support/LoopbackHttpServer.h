#pragma once

#include <httplib.h>

#include <QString>

class QJsonObject;

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on 127.0.0.1 at a free port, standing in for an outside service; the base of
// every fake service in the tests.
//
// A fake registers its handlers with handle() before start(). A test may then script the answer of
// a route (status, body, a delay, or a fault: hang, stall after the head, close the connection),
// which takes the place of the handler, and read the log of every request the server received.
// Handlers run on the server's own threads, so what they share with the test needs a lock.
// stop() (also run by the destructor) releases every hanging answer, stops the server and waits
// for its threads; a fake whose handlers use its own members calls it first in its destructor.
class LoopbackHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    enum class Fault {
        none,
        hang,       // never answers (until the server is destroyed)
        stallBody,  // sends the head and the scripted body, then sends nothing more
        close,      // sends the head, then closes the connection before the promised body
        dribble,    // sends the head, then the body one byte every 50 ms
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        httplib::Headers headers;
        std::chrono::milliseconds delay{0};  // before anything is sent
        Fault fault = Fault::none;
    };
    // One request as it arrived: the raw request target (path and query, still encoded), the
    // decoded path and query parameters, the headers and the body bytes. A multipart/form-data body
    // comes as its parts instead, in the order sent (httplib hands out no raw bytes for it).
    struct LoggedRequest {
        std::string method;
        std::string target;
        std::string path;
        httplib::Params params;
        httplib::Headers headers;
        std::string body;
        std::vector<httplib::MultipartFormData> parts;

        std::string header(const std::string& name) const;
        std::string param(const std::string& name) const;
    };
    static constexpr int always = -1;

    LoopbackHttpServer();
    virtual ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // pathPattern is a regular expression matched against the whole decoded path; its groups are in
    // request.matches. The first registered route that matches serves; none matching answers 404.
    void handle(const std::string& method, const std::string& pathPattern, Handler handler);
    // The next `times` requests with this method and decoded path (`always`: every one) get the
    // answer instead of their handler; with paramContains, only those with a query parameter whose
    // decoded value contains that text. Scripts for one route are used in the order given.
    void script(const std::string& method, const std::string& path, Answer answer, int times = 1,
                const std::string& paramContains = {});

    // Returns once the server accepts connections; throws when it cannot listen.
    void start();
    void stop();
    // "http://127.0.0.1:<port>", without a trailing slash; valid after start().
    QString baseUrl() const;
    int port() const { return port_; }

    std::vector<LoggedRequest> requests() const;
    void clearRequests();

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };
    struct Script {
        std::string method;
        std::string path;
        std::string paramContains;
        Answer answer;
        int remaining;

        bool matches(const httplib::Request& request) const;
    };

    // Reads the body of a request that has one, its parts kept in order for a multipart form.
    void readAndServe(const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader);
    void serve(const httplib::Request& request, httplib::Response& response,
               std::vector<httplib::MultipartFormData> parts = {});
    bool takeScript(const httplib::Request& request, Answer& answer);
    void play(const Answer& answer, httplib::Response& response);
    // Waits for the duration, or until release; false once released.
    bool pause(std::chrono::milliseconds duration);
    void waitForRelease();

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::vector<Route> routes_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    std::vector<Script> scripts_;
    std::vector<LoggedRequest> log_;
};

// A JSON object as a compact response body.
std::string compactJson(const QJsonObject& object);
