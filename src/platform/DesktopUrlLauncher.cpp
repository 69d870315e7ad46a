#include "platform/DesktopUrlLauncher.h"

#include <QDesktopServices>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QProcess>
#endif

#include <algorithm>

std::unique_ptr<UrlLauncher> UrlLauncher::createDefault() {
    return std::make_unique<DesktopUrlLauncher>();
}

bool DesktopUrlLauncher::canLaunch(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || !isValidScheme(scheme)) {
        return false;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        return true;
    }
    return hasRegisteredHandler(scheme);
}

bool DesktopUrlLauncher::launch(const QUrl& url) {
    return url.isValid() && isValidScheme(url.scheme()) && QDesktopServices::openUrl(url);
}

bool DesktopUrlLauncher::isValidScheme(const QString& scheme) {
    if (scheme.isEmpty()) {
        return false;
    }
    const auto isAsciiLetter = [](QChar c) { return c.isLetter() && c.unicode() < 0x80; };
    if (!isAsciiLetter(scheme.front())) {
        return false;
    }
    return std::all_of(scheme.begin(), scheme.end(), [&](QChar c) {
        return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-';
    });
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
