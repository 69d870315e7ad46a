#pragma once

#include "ui/l10n/AppLocalizations.h"
#include "ui/l10n/LocalizationHost.h"

#include <QWidget>

#include <memory>

// Gives the widgets on it a language, as the application window does; none until one is set.
class LocalizedWindow : public QWidget, public LocalizationHost {
public:
    const AppLocalizations* localizations() const override { return localizations_.get(); }
    void setLanguage(const QString& code) { localizations_ = localizationsForLocale(code); }

private:
    std::unique_ptr<AppLocalizations> localizations_;
};
