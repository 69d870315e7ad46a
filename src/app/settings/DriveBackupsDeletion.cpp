/*
 * Runs the Drive deletion as one coroutine: ask, delete through the backup controller, then
 * report. It is suspended twice, at the dialog and at the deletion, and the screen may be gone
 * after either, so each wait is followed by a check before anything is touched again.
 */
#include "app/settings/DriveBackupsDeletion.h"

#include "cloud/backup/BackupController.h"
#include "platform/Router.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/widgets/SnackbarHost.h"

#include <QPointer>

QCoro::Task<> deleteAllDriveBackups(QWidget* context, ProviderScope& scope) {
    QPointer<QWidget> screen(context);
    Router* router = Router::of(context);
    if (!router) {
        co_return;
    }
    // The router is the parent, not the screen, so the dialog's life is not tied to the widget
    // that asked for it.
    auto* dialog = new ConfirmationDialog(
        pickText(context, QStringLiteral("Delete all Google Drive backups?"),
                 QStringLiteral("Padam semua backup Google Drive?")),
        pickText(context,
                 QStringLiteral("This will delete all Tavrosel backup files stored in your Google Drive backups "
                                "folder. It will NOT delete local app data on this device. This action cannot be "
                                "undone."),
                 QStringLiteral("Ini akan memadam semua fail backup Tavrosel yang disimpan dalam folder backup "
                                "Google Drive anda. Ia TIDAK akan memadam data app tempatan pada peranti ini. "
                                "Tindakan ini tidak boleh diundur.")),
        pickText(context, QStringLiteral("Delete"), QStringLiteral("Padam")), router,
        pickText(context, QStringLiteral("Cancel"), QStringLiteral("Batal")));
    dialog->setObjectName(QStringLiteral("deleteDriveBackupsConfirmation"));
    const int answer = co_await router->openOverlay(dialog);
    // The scope is only a reference here, so it is not used until the screen is known to be alive.
    if (answer != QDialog::Accepted || !screen) {
        co_return;
    }
    // Guarded like the screen, because resetting the providers can drop the controller while the
    // deletion is awaited, and its state is read afterwards.
    QPointer<BackupController> controller(&scope.read(backupControllerProvider));
    const WorkStart start = co_await controller->deleteAllBackups();
    if (!screen || !controller) {
        co_return;
    }
    // Busy is tested before lastError, because that error belongs to the controller and not to
    // this request: after a refused start, an empty lastError would otherwise be reported as a
    // successful deletion.
    if (start == WorkStart::busy) {
        showSnackbar(screen, pickText(screen,
                                      QStringLiteral("The backups were not deleted: a backup or restore is running. "
                                                     "Try again when it ends."),
                                      QStringLiteral("Backup tidak dipadam: backup atau pemulihan sedang berjalan. "
                                                     "Cuba lagi selepas ia selesai.")));
    } else if (!controller->state().lastError) {
        showSnackbar(screen, pickText(screen, QStringLiteral("All Tavrosel backups in Google Drive have been deleted."),
                                      QStringLiteral("Semua backup Tavrosel dalam Google Drive telah dipadam.")));
    }
}
