/*
 * Turns the state of an asynchronous Drive health check into one display text with a colour, in
 * English or Malay. The cases run from least to most known: a failed check, a check with no result
 * yet, then the flags of the result, and the first match decides. Only a failed check and an
 * unreachable Drive get a theme colour; the other cases leave the colour invalid.
 */
#include "cloud/drive/DriveHealthLine.h"

#include "ui/l10n/PlainFailureWords.h"
#include "platform/core/ExceptionMessage.h"
#include "ui/theme/AppTheme.h"

DriveHealthLine driveHealthLine(const AsyncValue<DriveHealthStatus>& health, bool malay) {
    const auto pick = [malay](const char* english, const char* malayText) {
        return QString::fromUtf8(malay ? malayText : english);
    };
    // Tested before hasValue(), so an error decides the line whatever else the AsyncValue holds.
    if (health.hasError()) {
        return {pick("Drive error: ", "Ralat Drive: ") +
                    plainFailureWords(exceptionMessage(health.error()), QStringLiteral("Google Drive"), malay),
                AppTheme::current().error};
    }
    if (!health.hasValue()) {
        return {pick("Checking Drive status...", "Menyemak status Drive..."), {}};
    }
    const DriveHealthStatus& status = health.value();
    if (!status.isLinked) {
        return {pick("Google Drive is not linked.", "Google Drive belum dipaut."), {}};
    }
    if (status.isReachable) {
        return {pick("Drive linked and healthy.", "Drive dipaut dan berfungsi dengan baik."), {}};
    }
    // The failure itself (a class name, an address) stays in the status; the user reads what to do.
    return {pick("Drive linked but currently unavailable.", "Drive dipaut tetapi tidak tersedia buat masa ini.") +
                u'\n' +
                pick("Check the internet connection. If Drive stays unavailable, link it again.",
                     "Semak sambungan internet. Jika Drive masih tidak tersedia, pautkan semula."),
            AppTheme::current().caution};
}
