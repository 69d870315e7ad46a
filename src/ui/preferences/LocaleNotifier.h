#pragma once

#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QString>

// The language code of the user interface ("ms" or "en"), stored under "app_locale_code"; Malay
// until the user chooses otherwise.
class LocaleNotifier : public StateNotifier<QString> {
public:
    LocaleNotifier();

    // Any code but "en" and "ms" changes nothing and stores nothing.
    void setLocaleCode(const QString& code);
};

extern const Provider<LocaleNotifier> localeProvider;
