/*
 * Turns each limit that is set into a timer driven by the reply's signals. The total, head and
 * pause limits use single-shot timers, the pace a repeating one. All of them end in pass(), which
 * keeps the first reason and queues the abort, so the reason is there to read once the reply has
 * finished.
 */
#include "platform/HttpTimeWatch.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

// Three significant digits: 300 gives "0.3" and 60000 gives "60".
QString seconds(qint64 milliseconds) {
    return QString::number(double(milliseconds) / 1000.0, 'g', 3);
}

}  // namespace

HttpTimeWatch::HttpTimeWatch(QNetworkReply* reply, const HttpTimeLimits& limits)
    : QObject(reply), reply_(reply) {
    clock_.start();
    connect(reply, &QNetworkReply::finished, this, [this] { finished_ = true; });
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) { sent_ = sent; });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { received_ = received; });
    // With a pace set, total gets no timer of its own; it only marks when slow periods begin to
    // count.
    if (limits.minimumRate) {
        watchPace(*limits.minimumRate, limits.total);
    } else {
        startLimit(limits.total);
    }
    if (limits.untilHead) {
        QTimer* timer = startLimit(*limits.untilHead);
        connect(reply, &QNetworkReply::metaDataChanged, timer, &QTimer::stop);
    }
    if (limits.withoutProgress) {
        QTimer* timer = startLimit(*limits.withoutProgress);
        // Starting a running timer again resets it to its full interval, so it fires only after an
        // unbroken pause.
        const auto restart = [timer] { timer->start(); };
        connect(reply, &QNetworkReply::uploadProgress, timer, restart);
        connect(reply, &QNetworkReply::downloadProgress, timer, restart);
        connect(reply, &QNetworkReply::metaDataChanged, timer, restart);
    }
}

QTimer* HttpTimeWatch::startLimit(std::chrono::milliseconds limit) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this,
            [this, limit] { pass(QStringLiteral("timed out after %1 s").arg(seconds(limit.count()))); });
    timer->start(limit);
    return timer;
}

// Each `per` from the start moves its share; one that ends before `total` is forgiven.
void HttpTimeWatch::watchPace(const HttpMinimumRate& rate, std::chrono::milliseconds total) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this,
            [this, rate, total, periods = 0, movedBefore = qint64(0)]() mutable {
                const qint64 moved = sent_ + received_;
                // With `per` 10 s and total 60 s, periods one to five are forgiven and the sixth,
                // ending at 60 s, is the first judged. The count stands on the left of the && so
                // that it rises on every tick.
                if (++periods * rate.per >= total && moved - movedBefore < rate.bytes) {
                    pass(QStringLiteral("timed out after %1 s: fewer than %2 bytes in %3 s")
                             .arg(seconds(clock_.elapsed()))
                             .arg(rate.bytes)
                             .arg(seconds(rate.per.count())));
                }
                movedBefore = moved;
            });
    timer->start(rate.per);
}

void HttpTimeWatch::pass(const QString& reason) {
    // A timer can still fire after the reply has finished or another limit has passed; neither may
    // change the outcome.
    if (finished_ || passed_) {
        return;
    }
    passed_ = reason;
    // Queued, so the reply never finishes inside one of its own signals.
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
}
