#pragma once

#include <QCoroTask>
#include <QObject>
#include <QTcpServer>
#include <QUrlQuery>

#include <chrono>
#include <optional>

class QTcpSocket;

// Waits on 127.0.0.1 (never another interface) for the browser to bring back the answer of one
// authorisation: a "GET /?…" request carrying this sign-in's state. That one is answered with a page
// telling the user to return to the program, and the listening stops. Any other request (another
// path, an answer without this state, whoever sent it) is turned away and the wait goes on, so a
// local program cannot end the sign-in.
class LoopbackRedirectReceiver : public QObject {
    Q_OBJECT
public:
    explicit LoopbackRedirectReceiver(QString expectedState, QObject* parent = nullptr);

    // Port 0 takes any free port. Throws AppError when the port is taken.
    void listen(quint16 port);
    quint16 port() const { return server_.serverPort(); }
    QHostAddress address() const { return server_.serverAddress(); }

    // The query of the redirect, or none when the time limit passed first or the wait was cancelled.
    QCoro::Task<std::optional<QUrlQuery>> waitForRedirect(std::chrono::milliseconds timeLimit);
    // Ends the wait without a redirect and frees the port at once.
    void cancel();
    // Cancels for a newer sign-in that takes this one's place: the user never answered this one.
    void supersede();
    bool wasCancelled() const { return cancelled_; }
    bool wasSuperseded() const { return superseded_; }

signals:
    // The wait ended: the redirect came, the time limit passed or it was cancelled.
    void finished();

private:
    void accept();
    void readRequest(QTcpSocket* socket);
    bool carriesExpectedState(const QUrlQuery& query) const;
    void finishSoon();

    QString expectedState_;
    QTcpServer server_;
    std::optional<QUrlQuery> redirect_;
    bool cancelled_ = false;
    bool superseded_ = false;
};
