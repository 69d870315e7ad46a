#pragma once

#include "platform/HttpMessage.h"

#include <QElapsedTimer>
#include <QObject>

#include <optional>

class QNetworkReply;
class QTimer;

// Ends a reply once one of its time limits passes: aborts it and keeps what passed. Limits stop
// counting when the reply finishes. A child of the reply.
class HttpTimeWatch : public QObject {
public:
    HttpTimeWatch(QNetworkReply* reply, const HttpTimeLimits& limits);

    // "timed out after 0.3 s", with the pace it fell below when that was the limit; none while every
    // limit holds.
    std::optional<QString> passed() const { return passed_; }

private:
    QTimer* startLimit(std::chrono::milliseconds limit);
    void watchPace(const HttpMinimumRate& rate, std::chrono::milliseconds total);
    void pass(const QString& reason);

    QNetworkReply* reply_;
    QElapsedTimer clock_;
    bool finished_ = false;
    qint64 sent_ = 0;
    qint64 received_ = 0;
    std::optional<QString> passed_;
};
