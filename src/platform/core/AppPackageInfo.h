#pragma once

#include <QCoreApplication>
#include <QString>

// The program's version and build number, set by the build.
struct AppPackageInfo {
    static QString version() { return QStringLiteral(TAVROSEL_VERSION); }
    static QString buildNumber() { return QStringLiteral(TAVROSEL_BUILD_NUMBER); }
    // The name the program registers itself under.
    static QString packageName() { return QCoreApplication::applicationName(); }
    // "1.0.0+1"
    static QString versionText() { return version() + QLatin1Char('+') + buildNumber(); }
};
