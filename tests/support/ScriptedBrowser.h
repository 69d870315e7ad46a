#pragma once

#include "platform/UrlLauncher.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

// A web browser for the sign-in tests: opening an address fetches it over HTTP and follows its
// redirects, as a browser would after the user's choice on the authorisation page, which brings the
// answer to the program's loopback listener. In force for the life of the object.
class ScriptedBrowser : public UrlLauncher {
public:
    ScriptedBrowser() : override_(*this) {}

    QCoro::Task<bool> launch(QUrl url) override {
        opened.append(url);
        if (opens && visits) {
            visit(url);
        }
        co_return opens;
    }

    // Goes to the address as the browser would, following redirects, without waiting for the page.
    void visit(const QUrl& url) {
        QNetworkReply* reply = manager_.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

    // false: no browser could be started. visits false: the browser opens, the user never answers.
    bool opens = true;
    bool visits = true;
    QList<QUrl> opened;

private:
    QNetworkAccessManager manager_;
    ProgramInstance<UrlLauncher>::ScopedOverride override_;
};
