// The folder half of DriveClient: finding or creating folders and the program's root folder with
// its marker file.
#include "cloud/drive/DriveClient.h"

#include "cloud/drive/DriveAnswers.h"
#include "cloud/drive/DriveQueryText.h"
#include "platform/core/AppConfig.h"
#include "platform/core/PrefixedErrors.h"

#include <QJsonArray>

#include <nlohmann/json.hpp>

namespace {

using namespace DriveAnswers;

// The lookups recognise a marker by its name alone; this text is not read back.
const QByteArray rootMarkerContent = QByteArrayLiteral("Tavrosel root marker");

// Both values go into one arg call, which replaces the placeholders in a single pass, so a folder
// name that itself contains "%2" is left as it is.
QString folderQuery(const QString& name) {
    return QStringLiteral("name = %1 and mimeType = %2 and trashed = false")
        .arg(DriveQueryText::quoted(name), DriveQueryText::quoted(DriveClient::folderMimeType));
}

// 'root' is Drive's alias for the top of My Drive and stands in when there is no parent.
QString inParent(const std::optional<QString>& parentId) {
    return (parentId ? DriveQueryText::quoted(*parentId) : QStringLiteral("'root'")) + QStringLiteral(" in parents");
}

}  // namespace

QCoro::Task<QString> DriveClient::findOrCreateFolder(QString name, std::optional<QString> parentId) {
    const HttpHeaders headers = co_await requireAuthHeaders();
    if (!parentId) {
        const FailureText failure = [name](const HttpResponse& response) {
            return QStringLiteral("Failed to query existing root folder ") + name + httpStatus(response);
        };
        const std::vector<QJsonObject> named = co_await search(
            headers, folderQuery(name) + QStringLiteral(" and 'root' in parents"), QStringLiteral("id,name,parents"),
            failure);
        std::optional<QString> chosen;
        // Folders are asked one after the other until one has a marker: with A unmarked and B
        // marked, B is chosen and C is never asked. If a check raises, the whole call ends there,
        // before anything is created or marked.
        for (const QJsonObject& folder : named) {
            const bool marked = co_await hasRootMarker(folder.value(QLatin1String("id")).toString());
            if (marked) {
                chosen = folder.value(QLatin1String("id")).toString();
                break;
            }
        }
        // No order is requested from Drive, so this is simply the first folder of its answer.
        if (!chosen && !named.empty()) {
            chosen = named.front().value(QLatin1String("id")).toString();
        }
        if (chosen) {
            // For a folder found by its marker this checks once more and uploads nothing; for the
            // fallback above it adds the marker, so the next call finds the same folder by it.
            co_await ensureRootMarker(*chosen);
            co_return *chosen;
        }
        // Catches a root folder that was renamed or moved, since the marker stays inside it.
        // Searching before creating keeps a second root from appearing, and the folder needs no
        // ensureRootMarker because the marker led to it.
        const std::optional<QString> markedElsewhere = co_await findRootByMarker();
        if (markedElsewhere) {
            co_return *markedElsewhere;
        }
    }
    // Reached with a parent given, or without one when neither the name nor a marker led to a
    // folder.
    const FailureText failure = [name, parentId](const HttpResponse& response) {
        return QStringLiteral("Failed to query folder %1 in parent %2").arg(name, parentId.value_or(QStringLiteral("root"))) +
               httpStatus(response);
    };
    const std::vector<QJsonObject> found = co_await search(
        headers, folderQuery(name) + QStringLiteral(" and ") + inParent(parentId), QStringLiteral("id,name"), failure);
    QString folderId;
    if (found.empty()) {
        folderId = co_await createFolder(headers, name, parentId);
    } else {
        folderId = found.front().value(QLatin1String("id")).toString();
    }
    // Sub-folders never get a marker.
    if (!parentId) {
        co_await ensureRootMarker(folderId);
    }
    co_return folderId;
}

// The headers are a copy, so the content type added here does not reach the caller's other
// requests. For "images" in parent abc the body holds the name, the folder mimeType and
// "parents":["abc"].
QCoro::Task<QString> DriveClient::createFolder(HttpHeaders headers, QString name, std::optional<QString> parentId) {
    nlohmann::ordered_json metadata{{"name", name.toStdString()}, {"mimeType", folderMimeType.toStdString()}};
    // Without "parents" Drive puts the new folder in My Drive's root, matching the 'root' that
    // inParent searches.
    if (parentId) {
        metadata["parents"] = nlohmann::ordered_json::array({parentId->toStdString()});
    }
    headers.emplaceBack("content-type", "application/json; charset=utf-8");
    HttpRequest request{.method = "POST",
                        .url = HttpClient::address(appConfig().driveApiOrigin, QStringLiteral("/drive/v3/files")),
                        .headers = headers,
                        .body = QByteArray::fromStdString(metadata.dump()),
                        .timeLimits = metadataLimits()};
    const HttpResponse response = co_await send(std::move(request));
    if (response.status != 200) {
        throw HttpException(QStringLiteral("Failed to create folder %1: ").arg(name) + statusAndBody(response));
    }
    co_return idOf(response);
}

// A folder that cannot be asked about is not taken for one without a marker, so a passing
// failure never adds a second marker or a second root folder.
QCoro::Task<bool> DriveClient::hasRootMarker(QString folderId) {
    const HttpHeaders headers = co_await requireAuthHeaders();
    const FailureText failure = [folderId](const HttpResponse& response) {
        return QStringLiteral("Failed to check the root marker in folder ") + folderId + httpStatus(response);
    };
    const QString query = QStringLiteral("name = %1 and %2 in parents and trashed = false")
                              .arg(DriveQueryText::quoted(rootMarkerName), DriveQueryText::quoted(folderId));
    // The last argument makes a 404 for the folder count as no marker, while a 500, for instance,
    // still raises. Only the number of matches matters, so the id is the one field requested.
    const std::vector<QJsonObject> markers = co_await search(headers, query, QStringLiteral("id"), failure, true);
    co_return !markers.empty();
}

QCoro::Task<> DriveClient::ensureRootMarker(QString folderId) {
    // Checking first makes repeated calls harmless: a marked folder gets no second marker file.
    const bool marked = co_await hasRootMarker(folderId);
    if (!marked) {
        co_await uploadFile(rootMarkerContent, QStringLiteral("text/plain"), rootMarkerName, folderId);
    }
}

QCoro::Task<std::optional<QString>> DriveClient::findRootByMarker() {
    const HttpHeaders headers = co_await requireAuthHeaders();
    const FailureText failure = [](const HttpResponse& response) {
        return QStringLiteral("Failed to search for the root marker") + httpStatus(response);
    };
    const QString query = QStringLiteral("name = %1 and trashed = false").arg(DriveQueryText::quoted(rootMarkerName));
    const std::vector<QJsonObject> markers =
        co_await search(headers, query, QStringLiteral("id,parents,createdTime"), failure, true);
    std::optional<QString> newestParent;
    QDateTime newest;
    for (const QJsonObject& marker : markers) {
        const QJsonArray parents = marker.value(QLatin1String("parents")).toArray();
        const QDateTime created = DriveFileSummary::tolerantCreatedTime(marker);
        // Keeps the parent of the newest marker seen so far; for the epoch, March and January of
        // one year, March wins. The test for a missing newestParent accepts the first usable
        // marker before newest holds a valid time, even one whose createdTime was unreadable. On
        // equal times the earlier entry stays, and markers without a parent are skipped.
        if (!parents.isEmpty() && (!newestParent || created > newest)) {
            newestParent = parents.first().toString();
            newest = created;
        }
    }
    co_return newestParent;
}
