#include "cloud/google/LoopbackRedirectReceiver.h"

#include "cloud/google/SignInFailure.h"

#include <QCoroSignal>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// A request line and headers never come near this; more is not a browser's redirect.
constexpr qint64 largestRequest = 16 * 1024;

QByteArray page(const char* english, const char* malay) {
    return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Tavrosel</title></head>"
                      "<body style=\"font-family: sans-serif; text-align: center; margin-top: 4em\"><p>") +
           english + "</p><p>" + malay + "</p></body></html>";
}

const QByteArray donePage = page("You can close this window and return to Tavrosel.",
                                 "Anda boleh tutup tetingkap ini dan kembali ke Tavrosel.");

// A page of an earlier sign-in, or a request that did not come from Google at all.
const QByteArray strangerPage =
    page("This answer does not belong to the sign-in Tavrosel is waiting for. Finish the sign-in Tavrosel "
         "opened last, or start again in Tavrosel.",
         "Jawapan ini bukan milik log masuk yang sedang ditunggu oleh Tavrosel. Selesaikan log masuk yang "
         "terakhir dibuka oleh Tavrosel, atau mulakan semula dalam Tavrosel.");

void answer(QTcpSocket* socket, const QByteArray& status, const QByteArray& body) {
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

}  // namespace

LoopbackRedirectReceiver::LoopbackRedirectReceiver(QString expectedState, QObject* parent)
    : QObject(parent), expectedState_(std::move(expectedState)) {
    connect(&server_, &QTcpServer::newConnection, this, &LoopbackRedirectReceiver::accept);
}

void LoopbackRedirectReceiver::listen(quint16 port) {
    if (!server_.listen(QHostAddress::LocalHost, port)) {
        throw SignInFailure(QStringLiteral("Google sign-in needs port %1 on this computer, but another program is "
                                           "using it. Close that program and try again.")
                                .arg(port),
                            QStringLiteral("Log masuk Google memerlukan port %1 pada komputer ini, tetapi program lain "
                                           "sedang menggunakannya. Tutup program itu dan cuba lagi.")
                                .arg(port));
    }
}

QCoro::Task<std::optional<QUrlQuery>> LoopbackRedirectReceiver::waitForRedirect(std::chrono::milliseconds timeLimit) {
    // co_return of a member would move it out (QCoro takes a named lvalue as movable): copies.
    if (redirect_ || cancelled_) {
        const std::optional<QUrlQuery> received = redirect_;
        co_return received;
    }
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, this, &LoopbackRedirectReceiver::finished);
    limit.start(timeLimit);
    co_await qCoro(this, &LoopbackRedirectReceiver::finished);
    server_.close();
    const std::optional<QUrlQuery> received = redirect_;
    co_return received;
}

void LoopbackRedirectReceiver::cancel() {
    if (redirect_ || cancelled_) {
        return;
    }
    cancelled_ = true;
    server_.close();
    finishSoon();
}

void LoopbackRedirectReceiver::supersede() {
    if (redirect_ || cancelled_) {
        return;
    }
    superseded_ = true;
    cancel();
}

void LoopbackRedirectReceiver::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Each connection outlives the receiver long enough to deliver its page, then goes.
        socket->setParent(nullptr);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(std::chrono::seconds(10), socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

void LoopbackRedirectReceiver::readRequest(QTcpSocket* socket) {
    const QByteArray received = socket->peek(largestRequest + 1);
    if (received.size() > largestRequest) {
        answer(socket, "400 Bad Request", {});
        return;
    }
    if (!received.contains("\r\n\r\n")) {
        return;  // the rest of the head is still on its way
    }
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    const QUrl target = requestLine.size() == 3 ? QUrl::fromEncoded(requestLine[1]) : QUrl();
    if (redirect_ || cancelled_ || requestLine[0] != "GET" || target.path() != QLatin1String("/")) {
        answer(socket, "404 Not Found", {});
        return;
    }
    // A form-encoded query: "+" stands for a blank.
    const QUrlQuery query(target.query(QUrl::FullyEncoded).replace(u'+', QStringLiteral("%20")));
    if (!carriesExpectedState(query)) {
        answer(socket, "400 Bad Request", strangerPage);
        return;
    }
    redirect_ = query;
    answer(socket, "200 OK", donePage);
    finishSoon();
}

bool LoopbackRedirectReceiver::carriesExpectedState(const QUrlQuery& query) const {
    return query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == expectedState_;
}

// Queued: the waiting flow may end the receiver, and must not do so inside a socket's signal or
// inside the call that cancels it.
void LoopbackRedirectReceiver::finishSoon() {
    QMetaObject::invokeMethod(this, &LoopbackRedirectReceiver::finished, Qt::QueuedConnection);
}
