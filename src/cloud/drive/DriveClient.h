#pragma once

#include "cloud/drive/DriveFileSummary.h"
#include "platform/HttpClient.h"
#include "platform/core/Provider.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>

class QIODevice;

#include <chrono>

#include <functional>
#include <optional>
#include <vector>

class GoogleSignInService;
class QIODevice;

// How long a Drive request may take.
struct DriveTimeLimits {
    // A metadata request (listing, check, folder, deletion) in all.
    std::chrono::milliseconds metadata = std::chrono::seconds(60);
    // Any request, uploads and downloads included, without a byte sent or received.
    std::chrono::milliseconds withoutProgress = std::chrono::seconds(30);
    // A file's upload or download in all, unless it keeps transferPace: 10 KB/s over each 30 s.
    std::chrono::milliseconds transfer = std::chrono::seconds(60);
    HttpMinimumRate transferPace{.bytes = 300 * 1000, .per = std::chrono::seconds(30)};
};

// The only code that talks to Google Drive (REST API v3 at AppConfig's driveApiOrigin). Every
// request carries the linked account's authorisation headers; without them an operation fails with
// BadStateError "Google account not linked". A status other than the one an operation expects fails
// with HttpException, and so does a request that gets no answer in time (60 s in all for metadata,
// never more than 30 s without progress, and a file's transfer past 60 s only while it keeps its
// pace), and one whose answer is larger than it may be. Listings read every page. Ids and names are escaped
// in queries; an id that is not a Drive id never reaches a path.
class DriveClient {
public:
    static inline const QString folderMimeType = QStringLiteral("application/vnd.google-apps.folder");
    static inline const QString rootFolderName = QStringLiteral("Tavrosel");
    static inline const QString rootMarkerName = QStringLiteral(".tavrosel_root");
    // The largest file downloaded (a backup database, a picture); every other answer is a few MB at most.
    static constexpr qint64 largestFileBytes = qint64(256) * 1024 * 1024;

    using TimeLimits = DriveTimeLimits;

    DriveClient(GoogleSignInService& signIn, HttpClient& http, TimeLimits limits = TimeLimits());

    // The files in the folder that are not in the trash, in the order of the answer.
    QCoro::Task<std::vector<DriveFileSummary>> listFolder(QString parentId);
    // False for a file that is missing or in the trash.
    QCoro::Task<bool> fileExists(QString fileId);
    QCoro::Task<QByteArray> downloadFile(QString fileId);
    // Writes the file's bytes to the device, open for writing, as they arrive.
    QCoro::Task<> downloadFileTo(QString fileId, QIODevice& device);
    // The new file's id.
    QCoro::Task<QString> uploadFile(QByteArray bytes, QString mimeType, QString name, QString parentId);
    // The same with the file's bytes read from the device (open for reading) as they are sent.
    QCoro::Task<QString> uploadFile(QIODevice& content, QString mimeType, QString name, QString parentId);
    // One after the other, stopping at the first failure; a file already gone counts as deleted.
    QCoro::Task<> deleteFiles(QStringList fileIds);

    // The folder's id, created when missing. Without a parent it is the program's root folder in My
    // Drive's root: a "Tavrosel" folder with the marker file wins, then any "Tavrosel" folder there,
    // then the parent of the newest marker file anywhere; the folder chosen gets a marker.
    QCoro::Task<QString> findOrCreateFolder(QString name, std::optional<QString> parentId);
    QCoro::Task<bool> hasRootMarker(QString folderId);
    QCoro::Task<> ensureRootMarker(QString folderId);
    QCoro::Task<std::optional<QString>> findRootByMarker();

    // Backup files anywhere in the user's Drive, newest first.
    QCoro::Task<std::vector<DriveFileSummary>> listLegacyBackupFiles();
    // "Tavrosel" folders in My Drive's root, newest first.
    QCoro::Task<std::vector<DriveFileSummary>> listRootFolderCandidates();

private:
    using FailureText = std::function<QString(const HttpResponse&)>;

    QCoro::Task<HttpHeaders> requireAuthHeaders();
    QCoro::Task<HttpResponse> send(HttpRequest request);
    // Every file of a search, page after page; a status other than 200 fails with the text given
    // (404 gives no files when absentOn404).
    QCoro::Task<std::vector<QJsonObject>> search(HttpHeaders headers, QString query, QString fileFields,
                                                 FailureText failure, bool absentOn404 = false);
    QCoro::Task<QString> createFolder(HttpHeaders headers, QString name, std::optional<QString> parentId);
    QCoro::Task<std::vector<DriveFileSummary>> searchNewestFirst(QString query, QString failurePrefix);
    HttpTimeLimits metadataLimits() const { return {.total = limits_.metadata, .withoutProgress = limits_.withoutProgress}; }
    // A file's bytes may take long on a slow line, but never stand still or crawl.
    HttpTimeLimits transferLimits() const {
        return {.total = limits_.transfer,
                .withoutProgress = limits_.withoutProgress,
                .minimumRate = limits_.transferPace};
    }

    GoogleSignInService& signIn_;
    HttpClient& http_;
    TimeLimits limits_;
};

extern const Provider<DriveClient> driveClientProvider;
