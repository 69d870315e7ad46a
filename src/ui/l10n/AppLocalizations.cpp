/*
 * Makes the localisation for a language code and finds the one in force for a widget. The lookup
 * climbs the widget's parents to the nearest LocalizationHost. The other widget functions build on
 * it and differ in what they do when it finds none: throw, or fall back to English.
 */
#include "ui/l10n/AppLocalizations.h"

#include "platform/core/AppError.h"
#include "ui/l10n/LocalizationHost.h"

#include <QWidget>

#include <stdexcept>
#include <string>

bool isSupportedLocaleCode(const QString& code) {
    // Exact codes only: "ms_MY" is refused here and by localizationsForLocale, though
    // isMalayLocale counts it as Malay.
    return code == QLatin1String("en") || code == QLatin1String("ms");
}

std::unique_ptr<AppLocalizations> localizationsForLocale(const QString& languageCode) {
    if (languageCode == QLatin1String("en")) {
        return std::make_unique<AppLocalizationsEn>();
    }
    if (languageCode == QLatin1String("ms")) {
        return std::make_unique<AppLocalizationsMs>();
    }
    throw AppError(QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". This is "
                                  "likely an issue with the localizations generation tool. Please report this "
                                  "problem.")
                       .arg(languageCode));
}

const AppLocalizations* appLocalizationsOf(const QWidget* context) {
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        // The widget itself is tried first. The nearest host ends the search, even when its
        // localizations() is null.
        if (const auto* host = dynamic_cast<const LocalizationHost*>(w)) {
            return host->localizations();
        }
    }
    return nullptr;
}

const AppLocalizations& requireLocalizations(const QWidget* context, const char* who) {
    const AppLocalizations* l10n = appLocalizationsOf(context);
    if (!l10n) {
        throw std::logic_error(std::string(who) + " needs an AppLocalizations in scope");
    }
    return *l10n;
}

const AppLocalizations& appLocalizationsOrEnglish(const QWidget* context) {
    // Static because callers get a reference, which has to outlive this call.
    static const AppLocalizationsEn english;
    const AppLocalizations* found = appLocalizationsOf(context);
    return found ? *found : english;
}

bool isMalay(const QWidget* context) {
    const AppLocalizations* l10n = appLocalizationsOf(context);
    return l10n && l10n->isMalay();
}

QString pickText(const QWidget* context, const QString& english, const QString& malay) {
    return isMalay(context) ? malay : english;
}
