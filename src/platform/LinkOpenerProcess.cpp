/*
 * Starts the opener and a timer together and reports whichever settles the matter first. Both
 * paths meet in decide(), which emits once; deletion waits separately for the process to end and
 * for release(), in either order.
 */
#include "platform/LinkOpenerProcess.h"

LinkOpenerProcess::LinkOpenerProcess(const QString& program, const QString& link,
                                     std::chrono::milliseconds decisionTime) {
    process_.setProgram(program);
    process_.setArguments({link});
    process_.setStandardInputFile(QProcess::nullDevice());
    // Its complaints ("no method available for opening …") belong in the program's own output.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    decisionTimer_.setSingleShot(true);
    decisionTimer_.setInterval(decisionTime);
    connect(&decisionTimer_, &QTimer::timeout, this, [this] { decide(true); });
    connect(&process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit && exitCode == 0);
    });
    // A process that fails to start never emits finished, so that case ends here. A crash does
    // emit it and is handled above.
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            end(false);
        }
    });
    QMetaObject::invokeMethod(this, &LinkOpenerProcess::start, Qt::QueuedConnection);
}

void LinkOpenerProcess::start() {
    decisionTimer_.start();
    process_.start();
}

void LinkOpenerProcess::decide(bool taken) {
    if (decided_) {
        return;
    }
    decided_ = true;
    decisionTimer_.stop();
    emit decided(taken);
}

void LinkOpenerProcess::end(bool taken) {
    // Set before the signal goes out, so a receiver that calls release() at once finds the process
    // already ended.
    ended_ = true;
    decide(taken);
    deleteWhenDone();
}

void LinkOpenerProcess::release() {
    released_ = true;
    deleteWhenDone();
}

void LinkOpenerProcess::deleteWhenDone() {
    if (ended_ && released_) {
        deleteLater();
    }
}
