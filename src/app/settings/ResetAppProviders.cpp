#include "app/settings/ResetAppProviders.h"

#include "cloud/backup/BackupController.h"
#include "cloud/backup/ImageSyncController.h"
#include "cloud/backup/LatestBackup.h"
#include "cloud/drive/DriveStorageService.h"
#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/GoogleAuthController.h"
#include "directory/referral/CachedReferralNotifier.h"
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "platform/core/ProviderScope.h"
#include "ui/preferences/LocaleNotifier.h"
#include "ui/preferences/MeasurementUnitNotifier.h"
#include "ui/preferences/ThemeModeNotifier.h"

namespace {

// In the order they are reset. The theme and language resets rebuild the routed application, which
// brings the user to the home dashboard.
const ProviderBase* const resetProviders[] = {
    &themeModeProvider,
    &localeProvider,
    &measurementUnitProvider,
    &invoiceSettingsProvider,
    &googleAuthProvider,
    &cachedGoogleProfileProvider,
    &driveStorageServiceProvider,
    &backupControllerProvider,
    &latestBackupProvider,
    &imageSyncControllerProvider,
    &cachedReferralProvider,
};

}  // namespace

void resetAppProviders(ProviderScope& scope) {
    for (const ProviderBase* provider : resetProviders) {
        scope.invalidate(*provider);
    }
}
