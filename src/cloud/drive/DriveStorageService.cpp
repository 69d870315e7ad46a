/*
 * Maps the program's backup, image and settings operations onto Drive folders. An operation that
 * needs a folder first awaits resolveFolders(), which answers from the cache, joins a resolution
 * already running for the same account, or starts one, and then works through the client with the
 * ids it got. The cache is a shared object replaced whenever the chosen root changes, so a
 * resolution begun under the old choice can finish without touching the new cache. Downloads by id
 * and the two candidate listings need no folders and go straight to the client.
 */
#include "cloud/drive/DriveStorageService.h"

#include "cloud/drive/DriveClient.h"
#include "cloud/drive/DriveQueryText.h"
#include "cloud/drive/FolderResolution.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/ProviderScope.h"

// The service may be disposed (the local data wipe) while one of its flows waits for Drive, so no
// flow touches the service after its first wait: each takes the client and the cache with it.

namespace {

const QString selectedRootKey = QStringLiteral("drive.selected_root_folder_id");
const QString settingsFileName = QStringLiteral("settings.json");

QStringList idsOf(const std::vector<DriveFileSummary>& files) {
    QStringList ids;
    for (const DriveFileSummary& file : files) {
        ids.append(file.id);
    }
    return ids;
}

}  // namespace

const Provider<DriveStorageService> driveStorageServiceProvider{
    "driveStorageServiceProvider", [](ProviderScope& scope) {
        return std::make_unique<DriveStorageService>(scope.watch(driveClientProvider),
                                                     scope.watch(googleSignInServiceProvider));
    }};

DriveStorageService::DriveStorageService(DriveClient& client, GoogleSignInService& signIn)
    : client_(client), signIn_(signIn) {}

QCoro::Task<DriveAppFolders> DriveStorageService::resolveFolders() {
    DriveClient& client = client_;
    GoogleSignInService& signIn = signIn_;
    const FolderCache cache = cache_;
    // Read together with the cache, before any wait, so the choice and the cache belong together:
    // if the user picks another root meanwhile, the ids found for the old choice end up in the old
    // cache only.
    const std::optional<QString> chosen = selectedRootFolderId();

    // Asked on each call, even when folders are remembered, because they count only for the
    // account that resolved them. With no account the email is empty, and that empty text serves
    // as the key.
    const std::optional<GoogleAccountInfo> account = co_await signIn.currentAccount();
    const QString accountEmail = account ? account->email : QString();
    if (cache->remembered && cache->remembered->accountEmail == accountEmail) {
        // A copy: QCoro's co_return moves from a named lvalue, which would empty the cache.
        const DriveAppFolders remembered = cache->remembered->folders;
        co_return remembered;
    }
    if (cache->running && cache->running->accountEmail() == accountEmail) {
        // This copy of the pointer keeps the resolution alive through the wait, since the call
        // that started it drops cache->running when it ends.
        const std::shared_ptr<FolderResolution> running = cache->running;
        const DriveAppFolders shared = co_await running->outcome();
        co_return shared;
    }
    const auto running = std::make_shared<FolderResolution>(accountEmail);
    // Set before resolveAll is awaited, with no wait since the checks above, so a call arriving
    // during the requests finds this resolution and joins it.
    cache->running = running;
    std::optional<DriveAppFolders> folders;
    std::exception_ptr failure;
    try {
        folders = co_await resolveAll(client, chosen);
    } catch (...) {
        // Held rather than passed on at once, so that the running entry is cleared and the waiting
        // callers are told before this call raises it.
        failure = std::current_exception();
    }
    // A resolution for another account may have taken the place during the wait; that one must
    // stay.
    if (cache->running == running) {
        cache->running.reset();
    }
    if (failure) {
        // Nothing is remembered after a failure, so the next call starts afresh.
        running->fail(failure);
        std::rethrow_exception(failure);
    }
    // Stored before succeed() wakes the waiting callers, so the cache is already filled when they
    // go on. It holds one account at a time: a result for another account replaces it.
    cache->remembered = Remembered{accountEmail, *folders};
    running->succeed(*folders);
    const DriveAppFolders resolved = *folders;
    co_return resolved;
}

QCoro::Task<DriveAppFolders> DriveStorageService::resolveAll(DriveClient& client, std::optional<QString> chosen) {
    // The root comes first because its id is the parent of both other folders. A failure in any
    // step leaves the whole resolution without a result, though folders already created stay on
    // Drive and can be found next time.
    const QString root = co_await resolveRoot(client, chosen);
    const QString images = co_await client.findOrCreateFolder(QStringLiteral("images"), root);
    const QString backups = co_await client.findOrCreateFolder(QStringLiteral("backups"), root);
    co_return DriveAppFolders{root, images, backups};
}

// The chosen folder while it exists (missing, in the trash or no Drive id at all: the automatic
// choice, and the preference stays as it is); no marker is added to a chosen folder.
QCoro::Task<QString> DriveStorageService::resolveRoot(DriveClient& client, std::optional<QString> chosen) {
    if (chosen && DriveQueryText::isFileId(*chosen)) {
        // Only the answer false leads to the automatic folder; an exception raised here ends the
        // resolution instead.
        const bool exists = co_await client.fileExists(*chosen);
        if (exists) {
            co_return *chosen;
        }
    }
    co_return co_await client.findOrCreateFolder(DriveClient::rootFolderName, std::nullopt);
}

std::optional<QString> DriveStorageService::selectedRootFolderId() const {
    const std::optional<QString> stored = preferenceStore().getString(selectedRootKey);
    // Trimming serves the blank test only and the text is returned as stored. An id saved as " abc
    // " therefore comes back with its spaces, fails isFileId in resolveRoot and leads to the
    // automatic folder.
    return stored && !stored->trimmed().isEmpty() ? stored : std::nullopt;
}

// A new cache rather than an emptied one: a resolution still running fills the old one.
void DriveStorageService::setSelectedRootFolder(const QString& folderId) {
    preferenceStore().setString(selectedRootKey, folderId);
    cache_ = std::make_shared<CachedFolders>();
}

void DriveStorageService::clearSelectedRootFolder() {
    preferenceStore().remove(selectedRootKey);
    cache_ = std::make_shared<CachedFolders>();
}

QCoro::Task<std::vector<DriveFileSummary>> DriveStorageService::listBackups() {
    DriveClient& client = client_;
    const DriveAppFolders folders = co_await resolveFolders();
    co_return co_await client.listFolder(folders.backupsFolderId);
}

// The coroutine holds only a reference to the device, so the caller must keep it alive and open
// until the task has ended.
QCoro::Task<QString> DriveStorageService::uploadToBackups(QIODevice& file, QString fileName) {
    DriveClient& client = client_;
    const DriveAppFolders folders = co_await resolveFolders();
    co_return co_await client.uploadFile(file, QStringLiteral("application/octet-stream"), fileName,
                                         folders.backupsFolderId);
}

QCoro::Task<QString> DriveStorageService::uploadImage(QByteArray bytes, QString fileName, QString mimeType) {
    DriveClient& client = client_;
    const DriveAppFolders folders = co_await resolveFolders();
    co_return co_await client.uploadFile(bytes, mimeType, fileName, folders.imagesFolderId);
}

QCoro::Task<std::optional<QByteArray>> DriveStorageService::latestSettings() {
    DriveClient& client = client_;
    const DriveAppFolders folders = co_await resolveFolders();
    std::vector<DriveFileSummary> settings = co_await settingsFiles(client, folders.rootFolderId);
    if (settings.empty()) {
        co_return std::nullopt;
    }
    // Several can be there, for example when replaceSettings uploaded the new file but failed to
    // delete the old ones.
    sortNewestFirst(settings);
    co_return co_await client.downloadFile(settings.front().id);
}

QCoro::Task<> DriveStorageService::replaceSettings(QByteArray bytes) {
    DriveClient& client = client_;
    const DriveAppFolders folders = co_await resolveFolders();
    // Listed before the upload, so the new file, which bears the same name, is not among those
    // deleted at the end.
    const std::vector<DriveFileSummary> oldSettings = co_await settingsFiles(client, folders.rootFolderId);
    // The new one first: a failed upload must not leave the folder without settings.
    co_await client.uploadFile(bytes, QStringLiteral("application/json"), settingsFileName, folders.rootFolderId);
    co_await client.deleteFiles(idsOf(oldSettings));
}

QCoro::Task<> DriveStorageService::deleteAllBackups() {
    DriveClient& client = client_;
    const DriveAppFolders folders = co_await resolveFolders();
    const std::vector<DriveFileSummary> backups = co_await client.listFolder(folders.backupsFolderId);
    co_await client.deleteFiles(idsOf(backups));
}

// Not a coroutine: the client's task is handed on as it is, and this function reads client_ before
// it returns. The same holds for the three functions below.
QCoro::Task<QByteArray> DriveStorageService::downloadFile(QString fileId) { return client_.downloadFile(fileId); }

QCoro::Task<> DriveStorageService::downloadFileTo(QString fileId, QIODevice& device) {
    return client_.downloadFileTo(fileId, device);
}

QCoro::Task<std::vector<DriveFileSummary>> DriveStorageService::listLegacyBackupFiles() {
    return client_.listLegacyBackupFiles();
}

QCoro::Task<std::vector<DriveFileSummary>> DriveStorageService::listRootFolderCandidates() {
    return client_.listRootFolderCandidates();
}

// The files named exactly "settings.json" in the root folder.
QCoro::Task<std::vector<DriveFileSummary>> DriveStorageService::settingsFiles(DriveClient& client, QString rootFolderId) {
    std::vector<DriveFileSummary> files = co_await client.listFolder(rootFolderId);
    // The comparison is exact and case-sensitive, so "Settings.json" is neither read as settings
    // nor deleted by replaceSettings.
    std::erase_if(files, [](const DriveFileSummary& file) { return file.name != settingsFileName; });
    co_return files;
}
