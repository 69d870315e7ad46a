/*
 * Asks for confirmation before a measurement profile is deleted. The linked orders are counted
 * once, before the dialog is built, so the warning gives their number at that moment and is left
 * out when there are none. The delete itself is handed to the dialog as its confirm action, and
 * the coroutine then waits for the modal dialog.
 */
#include "customers/ProfileDeletion.h"

#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"

QCoro::Task<> confirmDeleteProfile(ProviderScope& scope, MeasurementProfile profile, QWidget* host) {
    const auto linkedOrders =
        qint64(scope.read(ordersRepositoryProvider).getOrdersOfProfile(profile.id).size());
    const bool malay = isMalay(host);
    auto* dialog = new ConfirmationDialog(
        malay ? QStringLiteral("Padam profil ukuran") : QStringLiteral("Delete measurement profile"),
        malay ? QStringLiteral("Padam %1? Tindakan ini tidak boleh diundur.").arg(profile.label)
              : QStringLiteral("Delete %1? This cannot be undone.").arg(profile.label),
        malay ? QStringLiteral("Padam") : QStringLiteral("Delete"), host);
    if (linkedOrders > 0) {
        dialog->addWarning(
            malay ? QStringLiteral(
                        "Amaran: Profil ini dipautkan kepada %1 tempahan. Jika dipadam, tempahan tersebut "
                        "akan kehilangan rujukan profil sehingga anda tetapkan profil lain.")
                        .arg(linkedOrders)
                  : QStringLiteral(
                        "Warning: This profile is linked to %1 order(s). If deleted, those orders will "
                        "lose profile linkage until you assign another profile.")
                        .arg(linkedOrders));
    }
    // Copies the id but refers to the scope, which must therefore live for as long as the dialog
    // can be confirmed. The repository is looked up when the action runs.
    dialog->setConfirmAction([&scope, profileId = profile.id] {
        scope.read(measurementProfilesRepositoryProvider).deleteProfile(profileId);
    });
    co_await openModal(dialog);
}
