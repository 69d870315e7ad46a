#include "app/settings/LocalDataWipe.h"

#include "app/settings/ProgramFileDeletion.h"
#include "app/settings/ResetAppProviders.h"
#include "cloud/google/GoogleSignIn.h"
#include "data/DatabaseProvider.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/widgets/SnackbarHost.h"

#include <QPointer>

#include <exception>

namespace {

// True when everything went; throws when a step failed.
bool wipeLocalData(ProviderScope& scope) {
    wipeAllTables(scope);
    const bool allFilesDeleted = deleteProgramFiles().isEmpty();
    preferenceStore().clear();
    // The sign-in's tokens live beside the preferences, in the keychain (else in memory). They are
    // gone for this run before the link state is made again; the keychain's copies go once it
    // answers, and the wipe waits for nothing.
    startTask(scope.read(googleSignInProvider).forget());
    resetAppProviders(scope);
    return allFilesDeleted;
}

}  // namespace

QCoro::Task<> deleteAllLocalData(QWidget* context, ProviderScope& scope) {
    QPointer<QWidget> screen(context);
    Router* router = Router::of(context);
    if (!router) {
        co_return;
    }
    auto* dialog = new ConfirmationDialog(
        pickText(context, QStringLiteral("Delete all local data?"),
                 QStringLiteral("Padam semua data tempatan?")),
        pickText(context,
                 QStringLiteral(
                     "This will delete all customers, measurement profiles, orders, image metadata, and "
                     "invoice records stored on this device. This action cannot be undone."),
                 QStringLiteral(
                     "Ini akan memadam semua pelanggan, profil ukuran, tempahan, metadata imej dan rekod "
                     "invois yang disimpan pada peranti ini. Tindakan ini tidak boleh diundur.")),
        pickText(context, QStringLiteral("Delete"), QStringLiteral("Padam")), router);
    const int answer = co_await router->openOverlay(dialog);
    // The scope lives as long as the screen; without the screen there is nothing left to wipe for.
    if (answer != QDialog::Accepted || !screen) {
        co_return;
    }

    bool complete = false;
    try {
        complete = wipeLocalData(scope);
    } catch (const std::exception&) {
        // The failure text below is the whole report.
    }
    // The reset rebuilt the routed application in the new (default) language; the screen itself
    // goes with the next turn of the event loop, and the snackbar outlives it.
    if (screen) {
        showSnackbar(screen,
                     complete ? pickText(screen,
                                         QStringLiteral("All local tailoring data on this device has been "
                                                        "deleted."),
                                         QStringLiteral("Semua data jahitan tempatan pada peranti ini telah "
                                                        "dipadam."))
                              : QStringLiteral("Failed to delete local app data."));
    }
}
