#pragma once

#include "directory/DirectoryApiError.h"
#include "directory/DirectoryListing.h"
#include "directory/LinkedAccount.h"
#include "directory/ProductService.h"
#include "platform/core/Provider.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

// How long each directory call may take.
struct DirectoryTimeLimits {
    std::chrono::milliseconds request = std::chrono::seconds(15);
    // Sending the image and receiving the head of the answer.
    std::chrono::milliseconds logoUntilHead = std::chrono::seconds(20);
    // The whole upload, the answer's body included, so a stalled answer cannot hang the save.
    std::chrono::milliseconds logoTotal = std::chrono::seconds(30);
};

// Reads and writes the shop's listing on the product web service and uploads its image. Failures
// are DirectoryApiError (DirectoryVersionConflict for a conflicting change) or the HttpFailure of
// a request that got no answer.
class DirectoryApiClient {
public:
    DirectoryApiClient(QString baseUrl, LinkedAccount& account, DirectoryTimeLimits limits = {});
    ~DirectoryApiClient();

    QCoro::Task<DirectoryListing> loadListing();
    // PUT, and the same request as POST when the service has no listing yet.
    QCoro::Task<DirectoryListing> saveListing(std::optional<qint64> expectedVersion, DirectoryListing listing,
                                              bool removeLogo, QString targetStatus);
    // The address under which the service now holds the image.
    QCoro::Task<QString> uploadLogo(QString filePath);

    using Call = productService::ServiceCall<DirectoryTimeLimits>;

private:
    Call call() const { return {baseUrl_, limits_, http_}; }

    QString baseUrl_;
    LinkedAccount& account_;
    DirectoryTimeLimits limits_;
    // Shared with the calls in flight, which may outlive the client.
    std::shared_ptr<HttpClient> http_;
};

extern const Provider<DirectoryApiClient> directoryApiClientProvider;
