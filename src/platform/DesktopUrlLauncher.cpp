#include "platform/DesktopUrlLauncher.h"

#include <QDesktopServices>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QProcess>
#endif

std::unique_ptr<UrlLauncher> UrlLauncher::createDefault() {
    return std::make_unique<DesktopUrlLauncher>();
}

bool DesktopUrlLauncher::canLaunch(const QUrl& url) {
    if (!hasUsableScheme(url)) {
        return false;
    }
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        return true;
    }
    return hasRegisteredHandler(scheme);
}

bool DesktopUrlLauncher::launch(const QUrl& url) {
    return hasUsableScheme(url) && QDesktopServices::openUrl(url);
}

// QUrl keeps a scheme only when the URL standard allows it, and lower-cases it: a valid URL with a
// scheme has a usable one.
bool DesktopUrlLauncher::hasUsableScheme(const QUrl& url) {
    return url.isValid() && !url.scheme().isEmpty();
}

#ifdef Q_OS_WIN

bool DesktopUrlLauncher::hasRegisteredHandler(const QString& scheme) {
    const QSettings key(QStringLiteral("HKEY_CLASSES_ROOT\\") + scheme, QSettings::NativeFormat);
    return key.contains(QStringLiteral("URL Protocol"));
}

#else

// Asks the freedesktop MIME database; the scheme goes in as one argument, never through a shell.
bool DesktopUrlLauncher::hasRegisteredHandler(const QString& scheme) {
    constexpr int timeoutMs = 3000;
    QProcess process;
    process.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                               QStringLiteral("x-scheme-handler/") + scheme});
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           !process.readAllStandardOutput().trimmed().isEmpty();
}

#endif
