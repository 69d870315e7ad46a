/*
 * Turns a postcode into a map point with at most two geocoder requests, the second made only when
 * the first was answered without a usable place. Each try builds its query with searchQuery and
 * goes through search, where pointOf reads the answer. An empty optional from search therefore
 * means "no place found", while a request that failed shows up as an exception.
 */
#include "directory/map/PostcodeGeocoder.h"

#include "directory/NetworkTrouble.h"
#include "platform/HttpClient.h"
#include "platform/core/AppConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace std::chrono_literals;

// A text or a number whose text form reads as a real number.
std::optional<double> coordinate(const QJsonValue& value) {
    bool ok = false;
    // `ok` is set only for text and stays false for a JSON number, so the check below consults it
    // only for text. A null or an object reads as an empty string here and is refused.
    const double number = value.isDouble() ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
    if (value.isDouble() ? !std::isfinite(number) : !ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<tile_math::GeoPoint> pointOf(const HttpResponse& response) {
    if (response.status != 200) {
        return std::nullopt;
    }
    // A body that is not JSON, or not an array, gives an empty array and so ends as "no place".
    const QJsonArray places = QJsonDocument::fromJson(response.body).array();
    if (places.isEmpty() || !places.first().isObject()) {
        return std::nullopt;
    }
    const QJsonObject place = places.first().toObject();
    const auto latitude = coordinate(place.value(QStringLiteral("lat")));
    const auto longitude = coordinate(place.value(QStringLiteral("lon")));
    if (!latitude || !longitude) {
        return std::nullopt;
    }
    return tile_math::GeoPoint{*latitude, *longitude};
}

QCoro::Task<std::optional<tile_math::GeoPoint>> search(HttpQuery query) {
    const AppConfig& config = appConfig();
    HttpRequest request;
    request.url = HttpClient::address(config.geocoderHost, QStringLiteral("/search"), query);
    request.headers = {{"User-Agent", (config.applicationIdentifier + QStringLiteral("/2.0")).toUtf8()},
                       {"Accept", "application/json"}};
    request.timeLimits.total = 3s;
    request.maxResponseBytes = 1024 * 1024;
    // Lives in the coroutine's frame, so it stays alive until the awaited answer has been read.
    HttpClient http;
    co_return pointOf(co_await http.send(std::move(request)));
}

QString retryText(NetworkTrouble trouble) {
    switch (trouble) {
    case NetworkTrouble::connection: return QStringLiteral("Tidak dapat hubungi perkhidmatan peta (OSM)");
    case NetworkTrouble::timeLimit: return QStringLiteral("Perkhidmatan peta (OSM) lambat memberi respons");
    case NetworkTrouble::otherClient: break;
    }
    return QStringLiteral("Ralat rangkaian semasa hubungi perkhidmatan peta (OSM)");
}

HttpQuery searchQuery(const QString& key, const QString& value) {
    return {{QStringLiteral("format"), QStringLiteral("jsonv2")},
            {QStringLiteral("countrycodes"), QStringLiteral("my")},
            {key, value},
            {QStringLiteral("limit"), QStringLiteral("1")}};
}

}  // namespace

QCoro::Task<std::optional<tile_math::GeoPoint>> geocodePostcode(QString digits,
                                                                std::function<void(const QString&)> showRetry) {
    // Named, not temporaries of the co_await expressions: the compiler destroys those twice.
    HttpQuery byPostcode = searchQuery(QStringLiteral("postalcode"), digits);
    // For the digits 50000 the free text is "50000 Malaysia".
    HttpQuery byText = searchQuery(QStringLiteral("q"), digits + QStringLiteral(" Malaysia"));
    std::optional<tile_math::GeoPoint> found;
    std::exception_ptr firstFailure;
    try {
        found = co_await search(std::move(byPostcode));
    } catch (...) {
        firstFailure = std::current_exception();
    }
    // A failed first request ends the lookup without the free-text try. `showRetry` is called only
    // for failures that networkTroubleOf recognises; others just find nothing.
    if (firstFailure) {
        if (const auto trouble = networkTroubleOf(firstFailure)) {
            showRetry(retryText(*trouble));
        }
        co_return std::nullopt;
    }
    if (found) {
        co_return found;
    }
    co_return co_await search(std::move(byText));
}
