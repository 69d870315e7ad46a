/*
 * Checks the address before any request goes out, then downloads the photo with a client that
 * lives only as long as the call.
 */
#include "cloud/google/GooglePhoto.h"

#include "platform/HttpClient.h"

namespace {

constexpr qint64 largestPhoto = 5 * 1024 * 1024;
constexpr auto photoTimeLimit = std::chrono::seconds(30);

// QUrl gives an IPv6 host without its brackets, so the bare form is compared.
bool isLoopbackHost(const QString& host) {
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

// The address comes from outside; it must not lead the program to a plain-text address elsewhere.
bool isAllowedPhotoAddress(const QUrl& url) {
    // The host decides for http only: plain http to localhost passes, plain http to another host
    // is refused, https passes for either.
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") ||
            (url.scheme() == QLatin1String("http") && isLoopbackHost(url.host())));
}

}  // namespace

QCoro::Task<std::optional<QByteArray>> fetchGooglePhoto(QString address) {
    const QUrl url(address.trimmed());
    if (!isAllowedPhotoAddress(url)) {
        co_return std::nullopt;
    }
    HttpClient http;
    HttpRequest request;
    request.url = url;
    request.timeLimits.total = photoTimeLimit;
    request.maxResponseBytes = largestPhoto;
    const HttpResponse response = co_await http.send(std::move(request));
    if (response.status != 200) {
        co_return std::nullopt;
    }
    co_return response.body;
}
