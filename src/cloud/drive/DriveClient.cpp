/*
 * Runs Drive operations as coroutines: fetch the account's headers, build a request, pass it to
 * send, check the status, then read the JSON answer where one is needed. Listings go through
 * search, which gathers raw JSON objects page by page, and summaries, which turns them into
 * DriveFileSummary values by a strict or a tolerant reading. Texts and ids are taken by value
 * because a coroutine can outlive the call expression that started it; a QIODevice passed by
 * reference must stay alive and open until the task ends.
 */
#include "cloud/drive/DriveClient.h"

#include "cloud/drive/DriveAnswers.h"
#include "cloud/drive/DriveMultipartBody.h"
#include "cloud/drive/DriveQueryText.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/HttpClientProvider.h"
#include "platform/core/AppConfig.h"
#include "platform/core/PrefixedErrors.h"
#include "platform/core/ProviderScope.h"

#include <QBuffer>
#include <QJsonArray>

namespace {

using namespace DriveAnswers;

const QString filesPath = QStringLiteral("/drive/v3/files");
const QString uploadPath = QStringLiteral("/upload/drive/v3/files");

// "/drive/v3/files/" + the id, which must be a Drive id.
QUrl fileAddress(const QString& fileId, const HttpQuery& query = {}) {
    return HttpClient::address(appConfig().driveApiOrigin, filesPath + u'/' + DriveQueryText::fileIdSegment(fileId),
                               query);
}

// The reader is passed in so that listFolder can reject a file that searchNewestFirst accepts. An
// exception from it ends the whole conversion, files already read included.
std::vector<DriveFileSummary> summaries(const std::vector<QJsonObject>& files,
                                        DriveFileSummary (*read)(const QJsonObject&)) {
    std::vector<DriveFileSummary> result;
    result.reserve(files.size());
    for (const QJsonObject& file : files) {
        result.push_back(read(file));
    }
    return result;
}

}  // namespace

const Provider<DriveClient> driveClientProvider{"driveClientProvider", [](ProviderScope& scope) {
                                                    return std::make_unique<DriveClient>(
                                                        scope.watch(googleSignInServiceProvider),
                                                        scope.watch(httpClientProvider));
                                                }};

// Both services are held by reference, so they must live at least as long as the client and its
// running tasks.
DriveClient::DriveClient(GoogleSignInService& signIn, HttpClient& http, TimeLimits limits)
    : signIn_(signIn), http_(http), limits_(limits) {}

// Headers are asked for at the start of an operation and not kept in the client. Their absence has
// its own exception type, which checkDriveHealth catches apart from other failures.
QCoro::Task<HttpHeaders> DriveClient::requireAuthHeaders() {
    const std::optional<HttpHeaders> headers = co_await signIn_.authHeaders();
    if (!headers) {
        throw BadStateError(QStringLiteral("Google account not linked"));
    }
    co_return *headers;
}

QCoro::Task<HttpResponse> DriveClient::send(HttpRequest request) {
    try {
        // Awaited inside the try so that a failure raised while the request runs is caught here.
        // An answer with an error status is no failure at this level: it is returned, and the
        // caller judges the status.
        co_return co_await http_.send(std::move(request));
    } catch (const HttpFailure& failure) {
        throw HttpException(failure.text());
    }
}

// Sends one request per page with the same headers and query: at 1000 files a page, 2300 matches
// take at least three rounds. Files keep the order in which the pages bring them, and a failure on
// a later page discards what the earlier ones gave.
QCoro::Task<std::vector<QJsonObject>> DriveClient::search(HttpHeaders headers, QString query, QString fileFields,
                                                          FailureText failure, bool absentOn404) {
    std::vector<QJsonObject> files;
    QString pageToken;
    do {
        // nextPageToken has to be in the field list, since Drive answers with just the fields
        // asked for; without it the loop would end after the first page.
        HttpQuery parameters{{QStringLiteral("q"), query},
                             {QStringLiteral("spaces"), QStringLiteral("drive")},
                             {QStringLiteral("fields"), QStringLiteral("nextPageToken,files(%1)").arg(fileFields)},
                             {QStringLiteral("pageSize"), QStringLiteral("1000")}};
        if (!pageToken.isEmpty()) {
            parameters.emplaceBack(QStringLiteral("pageToken"), pageToken);
        }
        HttpRequest request{.url = HttpClient::address(appConfig().driveApiOrigin, filesPath, parameters),
                            .headers = headers,
                            .timeLimits = metadataLimits()};
        const HttpResponse response = co_await send(std::move(request));
        // Must come before the general status check, which would raise for a 404. The result is
        // empty even if earlier pages had files.
        if (response.status == 404 && absentOn404) {
            co_return std::vector<QJsonObject>{};
        }
        if (response.status != 200) {
            throw HttpException(failure(response));
        }
        const QJsonObject answer = jsonObjectOf(response);
        for (const QJsonValue& file : answer.value(QLatin1String("files")).toArray()) {
            files.push_back(file.toObject());
        }
        // A missing token reads as an empty string, which ends the loop after the last page.
        pageToken = answer.value(QLatin1String("nextPageToken")).toString();
    } while (!pageToken.isEmpty());
    co_return files;
}

QCoro::Task<std::vector<DriveFileSummary>> DriveClient::listFolder(QString parentId) {
    const HttpHeaders headers = co_await requireAuthHeaders();
    const FailureText failure = [](const HttpResponse& response) {
        return QStringLiteral("Failed to list files: ") + statusAndBody(response);
    };
    const std::vector<QJsonObject> files =
        co_await search(headers, DriveQueryText::quoted(parentId) + QStringLiteral(" in parents and trashed = false"),
                        QStringLiteral("id,name,createdTime,size"), failure);
    // The strict reading makes one file without a valid createdTime, id or name fail the whole
    // listing, so no file is dropped silently.
    co_return summaries(files, &DriveFileSummary::readStrict);
}

QCoro::Task<bool> DriveClient::fileExists(QString fileId) {
    const HttpHeaders headers = co_await requireAuthHeaders();
    HttpRequest request{.url = fileAddress(fileId, {{QStringLiteral("fields"), QStringLiteral("id,trashed")}}),
                        .headers = headers,
                        .timeLimits = metadataLimits()};
    const HttpResponse response = co_await send(std::move(request));
    if (response.status == 404) {
        co_return false;
    }
    // A 401 or 500 raises instead of giving false, so a passing failure is not mistaken for a
    // deleted file.
    if (response.status != 200) {
        throw HttpException(QStringLiteral("Failed to check file existence: ") + statusAndBody(response));
    }
    // Drive still answers 200 for a file in the trash, so the flag decides; an answer without
    // "trashed" reads as not trashed.
    co_return !jsonObjectOf(response).value(QLatin1String("trashed")).toBool();
}

QCoro::Task<QByteArray> DriveClient::downloadFile(QString fileId) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes into bytes, and both stay alive in this coroutine's frame during the
    // await. The whole file ends up in memory, so downloadFileTo suits large files better.
    co_await downloadFileTo(fileId, buffer);
    co_return bytes;
}

QCoro::Task<> DriveClient::downloadFileTo(QString fileId, QIODevice& device) {
    const HttpHeaders headers = co_await requireAuthHeaders();
    // alt=media asks for the content instead of the metadata. The limit is 256 * 1024 * 1024 =
    // 268435456 bytes. A transfer that breaks off can leave part of the file in the device, so its
    // content counts only once the task has ended without an exception.
    HttpRequest request{.url = fileAddress(fileId, {{QStringLiteral("alt"), QStringLiteral("media")}}),
                        .headers = headers,
                        .timeLimits = transferLimits(),
                        .successBodyTo = HttpBodySink{.device = &device, .maxBytes = largestFileBytes}};
    const HttpResponse response = co_await send(std::move(request));
    if (response.status != 200) {
        throw HttpException(QStringLiteral("Failed to download file: ") + statusAndBody(response));
    }
}

QCoro::Task<QString> DriveClient::uploadFile(QByteArray bytes, QString mimeType, QString name, QString parentId) {
    QBuffer content(&bytes);
    content.open(QIODevice::ReadOnly);
    // The buffer reads from this coroutine's own copy of the bytes; awaiting here keeps both alive
    // until the other overload is done with its reference.
    co_return co_await uploadFile(content, mimeType, name, parentId);
}

QCoro::Task<QString> DriveClient::uploadFile(QIODevice& content, QString mimeType, QString name, QString parentId) {
    HttpHeaders headers = co_await requireAuthHeaders();
    // The request takes this body by pointer, so it has to live until send has finished, which the
    // await below ensures.
    DriveMultipartBody body(content, mimeType, name, parentId);
    // This must be the boundary the body itself writes, or Drive could not tell the metadata part
    // from the content part.
    headers.emplaceBack("content-type", "multipart/related; boundary=" + body.boundary());
    const HttpQuery query{{QStringLiteral("uploadType"), QStringLiteral("multipart")},
                          {QStringLiteral("fields"), QStringLiteral("id,name,createdTime,size")}};
    HttpRequest request{.method = "POST",
                        .url = HttpClient::address(appConfig().driveApiOrigin, uploadPath, query),
                        .headers = headers,
                        .bodyDevice = &body,
                        .timeLimits = transferLimits()};
    const HttpResponse response = co_await send(std::move(request));
    if (response.status != 200) {
        throw HttpException(QStringLiteral("Failed to upload file %1: ").arg(name) + statusAndBody(response));
    }
    co_return idOf(response);
}

QCoro::Task<> DriveClient::deleteFiles(QStringList fileIds) {
    // Without this early return an empty list would fail when no account is linked.
    if (fileIds.isEmpty()) {
        co_return;
    }
    const HttpHeaders headers = co_await requireAuthHeaders();
    for (const QString& fileId : fileIds) {
        HttpRequest request{.method = "DELETE", .url = fileAddress(fileId), .headers = headers,
                            .timeLimits = metadataLimits()};
        const HttpResponse response = co_await send(std::move(request));
        // Accepting 404 makes a repeated call possible: if A is deleted and B fails with 500, C is
        // not tried, and a second call with the same list passes over A and goes on with B.
        if (response.status != 200 && response.status != 204 && response.status != 404) {
            throw HttpException(QStringLiteral("Failed to delete file %1: ").arg(fileId) + statusAndBody(response));
        }
    }
}

QCoro::Task<std::vector<DriveFileSummary>> DriveClient::listLegacyBackupFiles() {
    // The query names no parent, so the place of a file does not matter; the mimeType condition
    // keeps out folders that happen to bear such a name.
    co_return co_await searchNewestFirst(
        QStringLiteral("name contains 'backup-' and name contains '.sqlite' and mimeType != ") +
            DriveQueryText::quoted(folderMimeType) + QStringLiteral(" and trashed = false"),
        QStringLiteral("Failed to list legacy backup files: "));
}

QCoro::Task<std::vector<DriveFileSummary>> DriveClient::listRootFolderCandidates() {
    co_return co_await searchNewestFirst(QStringLiteral("name = %1 and mimeType = %2 and 'root' in parents and trashed = false")
                                             .arg(DriveQueryText::quoted(rootFolderName),
                                                  DriveQueryText::quoted(folderMimeType)),
                                         QStringLiteral("Failed to list root folders: "));
}

QCoro::Task<std::vector<DriveFileSummary>> DriveClient::searchNewestFirst(QString query, QString failurePrefix) {
    const HttpHeaders headers = co_await requireAuthHeaders();
    const FailureText failure = [failurePrefix](const HttpResponse& response) {
        return failurePrefix + statusAndBody(response);
    };
    const std::vector<QJsonObject> found =
        co_await search(headers, query, QStringLiteral("id,name,createdTime,size"), failure);
    // A file with an unreadable createdTime stays in the result with the epoch as its time, which
    // sorts it behind files created later instead of failing the search.
    std::vector<DriveFileSummary> files = summaries(found, &DriveFileSummary::readTolerant);
    sortNewestFirst(files);
    co_return files;
}
