/*
 * Builds the address and the bearer value for calls to the product service, working from the
 * arguments alone and keeping no state.
 */
#include "directory/ProductService.h"

#include "platform/HttpClient.h"
#include "platform/core/TokenAddress.h"

namespace productService {

QUrl endpointUrl(const QString& baseUrl, const QString& endpointPath, const ServiceFields& query) {
    // Comes first so that a refused base address throws before any address is built.
    requireTokenAddress(QStringLiteral("The product service address"), baseUrl);
    return HttpClient::address(baseUrl, restNamespace + endpointPath, query);
}

QByteArray bearerValue(const AccountCredential& credential) {
    return "Bearer " + credential.token.toUtf8();
}

}  // namespace productService
