#pragma once

#include <QCoroTask>
#include <QObject>
#include <QTcpServer>
#include <QUrlQuery>

#include <chrono>
#include <optional>

class QTcpSocket;

// Waits on 127.0.0.1 (never another interface) for the browser to bring back the answer of an
// authorisation: the first "GET /?…" request. It answers that one request with a page telling the
// user to return to the program, and stops listening.
class LoopbackRedirectReceiver : public QObject {
    Q_OBJECT
public:
    explicit LoopbackRedirectReceiver(QObject* parent = nullptr);

    // Port 0 takes any free port. Throws AppError when the port is taken.
    void listen(quint16 port);
    quint16 port() const { return server_.serverPort(); }
    QHostAddress address() const { return server_.serverAddress(); }

    // The query of the redirect, or none when the time limit passed first.
    QCoro::Task<std::optional<QUrlQuery>> waitForRedirect(std::chrono::milliseconds timeLimit);

signals:
    void finished();

private:
    void accept();
    void readRequest(QTcpSocket* socket);

    QTcpServer server_;
    std::optional<QUrlQuery> redirect_;
};
