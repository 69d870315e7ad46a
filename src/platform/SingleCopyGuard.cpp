#include "platform/SingleCopyGuard.h"

#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace {

// A copy that is still starting answers once its window is up, which a loaded machine may take a
// few seconds to reach; one silent for longer hangs.
constexpr int answerWaitMs = 5000;
// Between attempts to reach a copy that holds the lock but does not listen yet: both were started at
// the same moment.
constexpr unsigned long reconnectPauseMs = 50;

const char shownAnswer = '1';

// Named from the data folder, in the user's own runtime folder (the temporary folder where there is none).
QString serverNameFor(const QString& dataFolder) {
    const QByteArray folder = QFile::encodeName(QFileInfo(dataFolder).canonicalFilePath());
    const QString name =
        QStringLiteral("tavrosel-") +
        QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

SingleCopyGuard::Start SingleCopyGuard::claim() {
    QString folder;
    try {
        folder = appPaths().applicationDataFolder();
    } catch (const AppError& error) {
        qWarning("Tavrosel runs without a lock on its data folder: %s", error.what());
        return Start::first;
    }
    serverName_ = serverNameFor(folder);
    const QString lockPath = QDir(folder).filePath(QStringLiteral("tavrosel.lock"));
    lock_ = std::make_unique<QLockFile>(lockPath);
    // Only a lock whose process is gone is stale, however long a copy has been running.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock()) {
        // Made readable by everyone, as any new file is; like the program's other files, it is the
        // user's alone.
        QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
        // A socket a crashed copy left would make listening fail.
        QLocalServer::removeServer(serverName_);
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_.listen(serverName_)) {
            qWarning("Tavrosel cannot listen for later starts: %s", qUtf8Printable(server_.errorString()));
        }
        return Start::first;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        qWarning("Tavrosel runs without a lock on its data folder: it cannot write %s",
                 qUtf8Printable(QDir::toNativeSeparators(lockPath)));
        return Start::first;
    }
    return askRunningCopy();
}

void SingleCopyGuard::showOnLaterStarts(QWidget& window) {
    window_ = &window;
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { answerWaitingStarts(); });
    answerWaitingStarts();
}

SingleCopyGuard::Start SingleCopyGuard::askRunningCopy() {
    const QDeadlineTimer deadline(answerWaitMs);
    QLocalSocket runningCopy;
    runningCopy.connectToServer(serverName_);
    while (!runningCopy.waitForConnected(int(deadline.remainingTime()))) {
        if (deadline.hasExpired()) {
            return Start::otherNotAnswering;
        }
        QThread::msleep(reconnectPauseMs);
        runningCopy.connectToServer(serverName_);
    }
    const bool answered = runningCopy.waitForReadyRead(int(deadline.remainingTime()));
    return answered && runningCopy.read(1) == QByteArray(1, shownAnswer) ? Start::otherShown
                                                                         : Start::otherNotAnswering;
}

void SingleCopyGuard::answerWaitingStarts() {
    if (!window_) {
        return;
    }
    while (QLocalSocket* start = server_.nextPendingConnection()) {
        bringToFront(*window_);
        QObject::connect(start, &QLocalSocket::disconnected, start, &QObject::deleteLater);
        start->write(QByteArray(1, shownAnswer));
        start->disconnectFromServer();
    }
}
