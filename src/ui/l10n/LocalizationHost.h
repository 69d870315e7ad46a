#pragma once

class AppLocalizations;

// Implemented by the application window: the widgets below it take their language from it.
class LocalizationHost {
public:
    virtual ~LocalizationHost() = default;
    virtual const AppLocalizations* localizations() const = 0;
};
