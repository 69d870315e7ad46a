/*
 * Asks the launcher whether it can take the link before handing it over.
 */
#include "platform/ExternalLink.h"

#include "platform/UrlLauncher.h"

#include <QUrl>

bool openExternalLink(const QString& link) {
    const QUrl url(link);
    if (!urlLauncher().canLaunch(url)) {
        return false;
    }
    urlLauncher().launch(url);
    return true;
}
