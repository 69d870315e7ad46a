#include "platform/DesktopUrlLauncher.h"

#ifdef Q_OS_WIN
#include <QDesktopServices>
#else
#include "platform/LinkOpenerProcess.h"

#include <QCoroSignal>
#endif

std::unique_ptr<UrlLauncher> UrlLauncher::createDefault() {
    return std::make_unique<DesktopUrlLauncher>();
}

DesktopUrlLauncher::DesktopUrlLauncher(std::chrono::milliseconds openerDecisionTime)
    : openerDecisionTime_(openerDecisionTime) {}

QCoro::Task<bool> DesktopUrlLauncher::launch(QUrl url) {
    if (!hasUsableScheme(url)) {
        co_return false;
    }
#ifdef Q_OS_WIN
    // The shell's answer already says whether an application is registered for the link.
    co_return QDesktopServices::openUrl(url);
#else
    auto* opener = new LinkOpenerProcess(QStringLiteral("xdg-open"), url.toString(QUrl::FullyEncoded),
                                         openerDecisionTime_);
    const bool taken = co_await qCoro(opener, &LinkOpenerProcess::decided);
    opener->release();
    co_return taken;
#endif
}

// QUrl keeps a scheme only when the URL standard allows it, and lower-cases it: a valid URL with a
// scheme has a usable one (and, as an opener's argument, never starts with "-").
bool DesktopUrlLauncher::hasUsableScheme(const QUrl& url) {
    return url.isValid() && !url.scheme().isEmpty();
}
