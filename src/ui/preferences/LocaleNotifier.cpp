/*
 * Keeps the language code as notifier state, read from the preferences once at construction and
 * written back on each accepted change.
 */
#include "ui/preferences/LocaleNotifier.h"

#include "platform/core/PreferenceStore.h"
#include "ui/l10n/AppLocalizations.h"

namespace {

const QString localeKey = QStringLiteral("app_locale_code");

QString storedLocaleCode() {
    const QString stored = preferenceStore().getString(localeKey).value_or(QString());
    // A missing code and an unsupported one, such as "fr", both give "ms", so the notifier starts
    // with a code the interface supports.
    return isSupportedLocaleCode(stored) ? stored : QStringLiteral("ms");
}

}  // namespace

const Provider<LocaleNotifier> localeProvider{"localeProvider",
                                              [](ProviderScope&) { return std::make_unique<LocaleNotifier>(); }};

LocaleNotifier::LocaleNotifier() : StateNotifier(storedLocaleCode()) {}

void LocaleNotifier::setLocaleCode(const QString& code) {
    if (!isSupportedLocaleCode(code)) {
        return;
    }
    setState(code);
    preferenceStore().setString(localeKey, code);
}
