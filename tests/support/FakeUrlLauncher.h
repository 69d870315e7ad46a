#pragma once

#include "platform/UrlLauncher.h"

#include <QCoroTimer>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <stdexcept>

// Records every link it is asked to open and opens nothing. Like the desktop's opener it answers
// on a later turn of the event loop: yes, unless a test sets another answer for a scheme (an opener
// that found no application) or makes launching throw. In force for the life of the object.
class FakeUrlLauncher : public UrlLauncher {
public:
    FakeUrlLauncher() : override_(*this) {}

    QCoro::Task<bool> launch(QUrl url) override {
        launchRequests.append(url);
        const bool answer = launchAnswers.value(url.scheme(), true);
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (launchThrows) {
            throw std::runtime_error("no handler for the link");
        }
        co_return answer;
    }

    // Keyed by scheme ("whatsapp", "sms", "https", "mailto").
    QMap<QString, bool> launchAnswers;
    // Every launch fails with an exception (after it is recorded), as a broken handler would.
    bool launchThrows = false;

    QList<QUrl> launchRequests;

private:
    ProgramInstance<UrlLauncher>::ScopedOverride override_;
};
