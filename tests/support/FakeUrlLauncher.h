#pragma once

#include "platform/UrlLauncher.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <stdexcept>

// Records every link it is asked about and opens nothing. Both questions answer yes unless a test
// sets another answer for a scheme, or makes launching throw. In force for the life of the object.
class FakeUrlLauncher : public UrlLauncher {
public:
    FakeUrlLauncher() : override_(*this) {}

    bool canLaunch(const QUrl& url) override {
        canLaunchRequests.append(url);
        return canLaunchAnswers.value(url.scheme(), true);
    }
    bool launch(const QUrl& url) override {
        launchRequests.append(url);
        if (launchThrows) {
            throw std::runtime_error("no handler for the link");
        }
        return launchAnswers.value(url.scheme(), true);
    }

    // Keyed by scheme ("whatsapp", "sms", "https").
    QMap<QString, bool> canLaunchAnswers;
    QMap<QString, bool> launchAnswers;
    // Every launch fails with an exception (after it is recorded), as a broken handler would.
    bool launchThrows = false;

    QList<QUrl> canLaunchRequests;
    QList<QUrl> launchRequests;

private:
    ProgramInstance<UrlLauncher>::ScopedOverride override_;
};
