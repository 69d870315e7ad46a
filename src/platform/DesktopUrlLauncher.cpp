#include "platform/UrlLauncher.h"

#include <QDesktopServices>

namespace {

class DesktopUrlLauncher : public UrlLauncher {
public:
    // The desktop cannot say beforehand whether a handler exists; launch() reports it.
    bool canLaunch(const QUrl& url) override { return url.isValid(); }
    bool launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

}  // namespace

std::unique_ptr<UrlLauncher> UrlLauncher::createDefault() {
    return std::make_unique<DesktopUrlLauncher>();
}
