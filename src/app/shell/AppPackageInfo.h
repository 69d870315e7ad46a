#pragma once

#include <QString>

// The program's version and build number, set by the build.
struct AppPackageInfo {
    static QString version() { return QStringLiteral(TAVROSEL_VERSION); }
    static QString buildNumber() { return QStringLiteral(TAVROSEL_BUILD_NUMBER); }
    // "1.0.0+1"
    static QString versionText() { return version() + QLatin1Char('+') + buildNumber(); }
};
