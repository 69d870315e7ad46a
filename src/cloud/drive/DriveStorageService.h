#pragma once

#include "cloud/drive/DriveAppFolders.h"
#include "cloud/drive/DriveFileSummary.h"
#include "platform/core/Provider.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

class DriveClient;
class QIODevice;
class FolderResolution;
class GoogleSignInService;
class QIODevice;

// The program's layout on the user's Drive: the root folder (the one the user chose, else
// "Tavrosel" in My Drive's root, marked by ".tavrosel_root"), "images" and "backups" inside it and
// "settings.json" beside them. The folder ids are remembered for the account that resolved them,
// until the user chooses another root folder; every failure of DriveClient reaches the caller.
class DriveStorageService {
public:
    DriveStorageService(DriveClient& client, GoogleSignInService& signIn);

    GoogleSignInService& signIn() { return signIn_; }

    // Requests only when nothing is remembered for the current account; remembers only a full success.
    // A call made while a resolution for the same account runs shares its outcome.
    QCoro::Task<DriveAppFolders> resolveFolders();

    // The preference "drive.selected_root_folder_id" as stored; none when absent or blank.
    std::optional<QString> selectedRootFolderId() const;
    void setSelectedRootFolder(const QString& folderId);
    void clearSelectedRootFolder();

    QCoro::Task<std::vector<DriveFileSummary>> listBackups();
    // The file's bytes are read from the device (open for reading) as they are sent.
    QCoro::Task<QString> uploadToBackups(QIODevice& file, QString fileName);
    QCoro::Task<QString> uploadImage(QByteArray bytes, QString fileName, QString mimeType);
    // The newest "settings.json" in the root folder, none when there is none.
    QCoro::Task<std::optional<QByteArray>> latestSettings();
    // Uploads the new "settings.json" into the root folder, then deletes the ones that were there.
    QCoro::Task<> replaceSettings(QByteArray bytes);
    QCoro::Task<> deleteAllBackups();
    QCoro::Task<QByteArray> downloadFile(QString fileId);
    // Writes the file's bytes to the device, open for writing, as they arrive.
    QCoro::Task<> downloadFileTo(QString fileId, QIODevice& device);
    QCoro::Task<std::vector<DriveFileSummary>> listLegacyBackupFiles();
    QCoro::Task<std::vector<DriveFileSummary>> listRootFolderCandidates();

private:
    struct Remembered {
        QString accountEmail;
        DriveAppFolders folders;
    };
    struct CachedFolders {
        std::optional<Remembered> remembered;
        std::shared_ptr<FolderResolution> running;
    };
    // Shared with running resolutions, which may end after the service itself.
    using FolderCache = std::shared_ptr<CachedFolders>;

    static QCoro::Task<std::vector<DriveFileSummary>> settingsFiles(DriveClient& client, QString rootFolderId);
    static QCoro::Task<DriveAppFolders> resolveAll(DriveClient& client, std::optional<QString> chosen);
    static QCoro::Task<QString> resolveRoot(DriveClient& client, std::optional<QString> chosen);

    DriveClient& client_;
    GoogleSignInService& signIn_;
    FolderCache cache_ = std::make_shared<CachedFolders>();
};

extern const Provider<DriveStorageService> driveStorageServiceProvider;
