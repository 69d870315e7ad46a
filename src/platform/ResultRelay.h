#pragma once

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QVariant>

// Carries one result to a waiting coroutine. It lives in the waiting coroutine's own frame: a result
// sent through an object that is destroyed right after sending it (a dialog that deletes itself on
// close, a page removed from the stack) would otherwise be lost with it, and the wait never end.
class ResultRelay : public QObject {
    Q_OBJECT
public:
    // Only the first result counts: a later one must not reach a wait that has already ended.
    void deliver(const QVariant& result) {
        if (!sent_) {
            sent_ = true;
            emit delivered(result);
        }
    }

    QCoro::Task<QVariant> wait() { co_return co_await qCoro(this, &ResultRelay::delivered); }

signals:
    void delivered(const QVariant& result);

private:
    bool sent_ = false;
};
