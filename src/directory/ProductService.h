#pragma once

#include "directory/AccountCredential.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

class HttpClient;

// What every call to the product web service shares: where it is, how an address is made, and how
// long each call may take.
namespace productService {

using namespace std::chrono_literals;

// Every path of the service begins with this.
inline const QString restNamespace = QStringLiteral("/wp-json/qvl/v1/");

constexpr auto directoryTimeLimit = 15s;
// The shop image may be large; this covers the whole upload and the whole answer.
constexpr auto logoUploadTimeLimit = 20s;
constexpr auto referralTimeLimit = 10s;
constexpr auto payoutTimeLimit = 10s;

// The base address with one trailing "/" removed, then the namespace and the endpoint path, then
// the query in the given order, every value encoded. The token goes into headers and bodies, never
// here: query strings end up in server and proxy logs.
// Throws AppError unless the base is an https origin (plain http only on this machine, for tests),
// so the token never crosses the network in the clear.
QUrl endpointUrl(const QString& baseUrl, const QString& endpointPath, const ServiceFields& query = {});

// "Bearer " and the token.
QByteArray bearerValue(const AccountCredential& credential);

// What one call of a client needs, copied when it starts: a call in flight never touches its client
// again, so the client may go away (a reset of the account) while the call finishes.
template <class Limits>
struct ServiceCall {
    QString baseUrl;
    Limits limits;
    std::shared_ptr<HttpClient> http;
};

}  // namespace productService
