/*
 * Carries the card's longer conversations with the user: restoring the newest backup, choosing the
 * Drive folder and importing older backups. Each is a coroutine that asks, waits for a dialog or
 * for Drive, and then reports in a snackbar. The card can vanish during any wait, so what is
 * needed afterwards is held in guarded pointers or worded beforehand. The restore goes furthest:
 * it is followed through to the restart even when the card that began it is gone.
 */
#include "cloud/backup/DriveBackupFlows.h"

#include "cloud/backup/BackupController.h"
#include "cloud/backup/BackupFolderDialog.h"
#include "cloud/backup/BackupFolderList.h"
#include "cloud/drive/DriveStorageService.h"
#include "ui/l10n/PlainFailureWords.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/AppRestartHost.h"
#include "platform/Router.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/widgets/SnackbarHost.h"

#include <QDir>
#include <QPointer>

namespace {

// Longer than a snackbar's usual 4 seconds: it names a file the user may want to note.
constexpr int keptCopyNoticeMs = 10000;

// Gives true for an accepted dialog alone. A card without a router can't ask, and that counts as a
// no, so nothing is overwritten without an answer.
QCoro::Task<bool> confirmRestore(QWidget* card) {
    Router* router = Router::of(card);
    if (!router) {
        co_return false;
    }
    auto* dialog = new ConfirmationDialog(
        pickText(card, QStringLiteral("Restore from latest backup?"), QStringLiteral("Pulihkan daripada sandaran terkini?")),
        pickText(card, QStringLiteral("This will overwrite local data on this device. Continue?"),
                 QStringLiteral("Tindakan ini akan menulis ganti data tempatan pada peranti ini. Teruskan?")),
        pickText(card, QStringLiteral("Restore"), QStringLiteral("Pulihkan")), router,
        pickText(card, QStringLiteral("Cancel"), QStringLiteral("Batal")));
    dialog->setObjectName(QStringLiteral("restoreConfirmation"));
    const int answer = co_await router->openOverlay(dialog);
    co_return answer == QDialog::Accepted;
}

}  // namespace

// The order matters: confirm, gather all that must outlast the card, restore, show the messages,
// then restart. From the restore on, neither the card nor the scope is used.
QCoro::Task<> restoreLatestBackup(QWidget* card, ProviderScope& scope) {
    QPointer<QWidget> shown(card);
    const bool confirmed = co_await confirmRestore(card);
    if (!confirmed || !shown) {
        co_return;
    }
    // The restore rebuilds the screens (the restored language and theme) before it ends, so the
    // card may be gone by then; the restart and the message must not depend on it.
    QPointer<AppRestartHost> host(AppRestartHost::of(card));
    QPointer<QWidget> window(card->window());
    // Guarded because the restore's outcome is read from the controller after the wait, when it
    // may have been replaced.
    QPointer<BackupController> controller(&scope.read(backupControllerProvider));
    // Worded while the card is there to tell the language, which stays when the settings do not come back.
    const QString restoredText = pickText(card, QStringLiteral("Backup restored. The data it replaced is kept in %1"),
                                          QStringLiteral("Sandaran dipulihkan. Data yang digantikan disimpan dalam %1"));
    const QString settingsNotRestored =
        pickText(card,
                 QStringLiteral("The data was restored, but not its settings (theme, language, invoice and bank "
                                "details): they could not be read from Google Drive. Check them in Settings."),
                 QStringLiteral("Data telah dipulihkan, tetapi bukan tetapannya (tema, bahasa, butiran invois dan "
                                "bank): tetapan itu tidak dapat dibaca dari Google Drive. Semak semula dalam Tetapan."));
    const RestoreOutcome outcome = co_await controller->restoreLatest();
    // The local database is still the one from before, so there is nothing to announce and no
    // reason to restart.
    if (outcome == RestoreOutcome::notReplaced) {
        co_return;
    }
    // A window that has gone costs the messages but not the restart below.
    SnackbarHost* snackbars = window ? SnackbarHost::of(window) : nullptr;
    if (snackbars) {
        // The missing settings first: the message naming the kept copy stays long after it.
        if (outcome == RestoreOutcome::replacedWithoutSettings) {
            snackbars->show(settingsNotRestored);
        }
        if (controller) {
            const BackupStatus& status = controller->state();
            snackbars->show(
                restoredText.arg(QDir::toNativeSeparators(status.replacedDatabaseCopy.value_or(QString()))),
                keptCopyNoticeMs);
            // The database was replaced, so an error found here doesn't undo the restore; it is
            // shown in addition to the success message.
            if (status.lastError) {
                snackbars->show(plainFailureWords(*status.lastError, QStringLiteral("Google Drive"), isMalay(window)));
            }
        }
    }
    // Stands outside the snackbar block, since the replaced database calls for a restart whether
    // or not a message could be shown. It comes last so that the messages are handed over first.
    if (host) {
        host->scheduleRestart();
    }
}

// Access comes first, then the list of folders, the dialog, the stored choice and a fresh listing.
// Leaving at any step before the choice is stored keeps the earlier folder.
QCoro::Task<> chooseBackupFolder(QWidget* card, ProviderScope& scope) {
    QPointer<QWidget> shown(card);
    const ScopeAnswer answer = co_await scope.read(googleSignInServiceProvider).requestDriveFileAccess();
    // A superseded request ends in silence, while a declined one is explained to the user below.
    if (!shown || answer == ScopeAnswer::superseded) {
        co_return;
    }
    if (answer == ScopeAnswer::declined) {
        showSnackbar(shown, QStringLiteral("Drive permission is required to select backup folder."));
        co_return;
    }
    DriveStorageService& storage = scope.read(driveStorageServiceProvider);
    // The automatic value stands for having no stored folder in both directions: it marks that
    // entry as selected here, and choosing it below clears the stored id.
    const QString selected = storage.selectedRootFolderId().value_or(BackupFolderList::automatic);
    std::vector<DriveFileSummary> candidates = co_await storage.listRootFolderCandidates();
    if (!shown) {
        co_return;
    }
    auto* dialog = new BackupFolderDialog(std::move(candidates), selected, shown);
    const std::optional<QString> chosen =
        co_await askModal(dialog, [](BackupFolderDialog& open) { return open.selectedValue(); });
    // No value means the dialog was left without a choice, which differs from choosing the
    // automatic entry.
    if (!chosen || !shown) {
        co_return;
    }
    // Read again after the waits, because the provider may have built another service while the
    // dialog was open.
    DriveStorageService& current = scope.read(driveStorageServiceProvider);
    if (*chosen == BackupFolderList::automatic) {
        current.clearSelectedRootFolder();
    } else {
        current.setSelectedRootFolder(*chosen);
    }
    // The recent backups were listed from the earlier folder, so they are listed anew before the
    // change is announced.
    co_await scope.read(backupControllerProvider).refreshBackups();
    if (shown) {
        showSnackbar(shown, QStringLiteral("Backup folder preference updated."));
    }
}

// The scope is used before the wait alone; afterwards just the card is needed, and it is checked.
// Without a result no counts are shown.
QCoro::Task<> importLegacyBackups(QWidget* card, ProviderScope& scope) {
    QPointer<QWidget> shown(card);
    const std::optional<LegacyImportResult> result = co_await scope.read(backupControllerProvider).importLegacyBackups();
    if (result && shown) {
        showSnackbar(shown, QStringLiteral("Legacy import complete. Imported: %1, Skipped: %2, Failed: %3.")
                                .arg(result->imported)
                                .arg(result->skipped)
                                .arg(result->failed));
    }
}
