#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <chrono>

// Runs the desktop's opener for one link (the link its one argument, never through a shell) and
// decides whether the link was taken: yes when the opener ends with status 0, or is still running
// when the decision time is up (xdg-open stays in the foreground with a browser it had to start, so
// by then it has found its application); no when it cannot start or ends with another status.
// It starts on the next turn of the event loop, so its decision can be awaited first, and deletes
// itself once the opener has ended and the one who awaited the decision has released it; it never
// ends the opener.
class LinkOpenerProcess : public QObject {
    Q_OBJECT
public:
    LinkOpenerProcess(const QString& program, const QString& link, std::chrono::milliseconds decisionTime);

    // The decision has been received: the object may go once the opener has ended.
    void release();

signals:
    // Emitted once, queued to whoever awaits it: the object stays until release().
    void decided(bool taken);

private:
    void start();
    void decide(bool taken);
    void end(bool taken);
    void deleteWhenDone();

    QProcess process_;
    QTimer decisionTimer_;
    bool decided_ = false;
    bool ended_ = false;
    bool released_ = false;
};
