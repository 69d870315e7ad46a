#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QPointer>

#include <memory>

class QWidget;

// Keeps the program to one running copy per data folder, so two copies never rewrite each other's
// preferences. The first start holds a lock file in the application data folder and listens for later
// starts; a later start asks it to bring its window to the front instead of opening the same data
// again. The lock of a copy that crashed is found stale (its process is gone) and taken over.
class SingleCopyGuard {
public:
    enum class Start {
        // This copy runs. Also when the data folder cannot hold a lock: then no copy can save its
        // preferences there either.
        first,
        // Another copy runs on this data and brought its window to the front.
        otherShown,
        // Another copy holds the data but did not answer in time.
        otherNotAnswering,
    };

    // Claims the data folder for this copy or finds the copy that holds it. Writes nothing unless
    // this copy is the first.
    Start claim();
    // From now on, a later start brings this window to the front; one that came earlier is answered now.
    void showOnLaterStarts(QWidget& window);

private:
    Start askRunningCopy();
    void answerWaitingStarts();

    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    QPointer<QWidget> window_;
};
