#include "directory/ProductService.h"

#include "platform/HttpClient.h"
#include "platform/core/AppError.h"

#include <QHostAddress>

namespace productService {

namespace {

bool isLoopbackHost(const QString& host) {
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

void requireSafeOrigin(const QUrl& url, const QString& baseUrl) {
    const bool secure = url.scheme() == QLatin1String("https");
    const bool local = url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
    if (!url.isValid() || url.host().isEmpty() || !(secure || local)) {
        throw AppError(
            QStringLiteral("The product service address must be an https address: %1").arg(baseUrl));
    }
}

}  // namespace

QUrl endpointUrl(const QString& baseUrl, const QString& endpointPath, const ServiceFields& query) {
    const QUrl url = HttpClient::address(baseUrl, restNamespace + endpointPath, query);
    requireSafeOrigin(url, baseUrl);
    return url;
}

QByteArray bearerValue(const AccountCredential& credential) {
    return "Bearer " + credential.token.toUtf8();
}

}  // namespace productService
