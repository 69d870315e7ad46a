#pragma once

#include <QString>

#include <memory>

class QWidget;

// A Malay locale name: "ms", "ms_MY" and the like.
inline bool isMalayLocale(const QString& localeName) { return localeName.startsWith(QLatin1String("ms")); }

// The language of the user interface. It holds no texts: every text is an English/Malay pair
// written where it is shown, and pick() chooses one.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    const QString& localeName() const { return localeName_; }
    bool isMalay() const { return isMalayLocale(localeName_); }
    QString pick(const QString& english, const QString& malay) const { return isMalay() ? malay : english; }

protected:
    explicit AppLocalizations(QString localeName) : localeName_(std::move(localeName)) {}

private:
    QString localeName_;
};

class AppLocalizationsEn : public AppLocalizations {
public:
    AppLocalizationsEn() : AppLocalizations(QStringLiteral("en")) {}
};

class AppLocalizationsMs : public AppLocalizations {
public:
    AppLocalizationsMs() : AppLocalizations(QStringLiteral("ms")) {}
};

bool isSupportedLocaleCode(const QString& code);

// "en" or "ms"; any other code throws.
std::unique_ptr<AppLocalizations> localizationsForLocale(const QString& languageCode);

// The localisation of the application window that holds the widget (also through dialogs opened
// on it); nullptr outside the application window.
const AppLocalizations* appLocalizationsOf(const QWidget* context);
// The same, but English where there is none, for texts that are built in either case.
const AppLocalizations& appLocalizationsOrEnglish(const QWidget* context);

// The localisation for a widget that cannot choose its texts without one; throws std::logic_error
// naming `who` when there is none in scope.
const AppLocalizations& requireLocalizations(const QWidget* context, const char* who);

// The Malay text of a pair when the widget's localisation is Malay, otherwise the English one (also
// when there is no localisation in scope).
bool isMalay(const QWidget* context);
QString pickText(const QWidget* context, const QString& english, const QString& malay);
