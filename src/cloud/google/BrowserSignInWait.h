#pragma once

#include <QObject>
#include <QPointer>

class LoopbackRedirectReceiver;

// The sign-in that waits for the user's answer in the browser, if any, so that the screens can say
// so and offer to stop waiting. At most one waits: a new one ends the one before, which frees the
// redirect port for it.
class BrowserSignInWait : public QObject {
    Q_OBJECT
public:
    bool isWaiting() const { return !receiver_.isNull(); }
    // Ends the waiting sign-in as if the user had declined in the browser.
    void cancel();
    // The receiver of a new sign-in, listening from now until it finishes or goes.
    void replace(LoopbackRedirectReceiver& receiver);

signals:
    void changed();

private:
    void release(const QObject* receiver);

    QPointer<LoopbackRedirectReceiver> receiver_;
};
