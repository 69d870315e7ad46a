#pragma once

#include "cloud/drive/DriveAppFolders.h"

#include <QCoroTask>
#include <QObject>

#include <exception>
#include <optional>

// One running resolution of the Drive folders for one account. A caller arriving while it runs
// waits for its outcome instead of resolving again: two resolutions on an empty Drive would each
// create the root folder and so leave two of them.
class FolderResolution : public QObject {
    Q_OBJECT
public:
    explicit FolderResolution(QString accountEmail) : accountEmail_(std::move(accountEmail)) {}

    const QString& accountEmail() const { return accountEmail_; }

    void succeed(const DriveAppFolders& folders);
    void fail(std::exception_ptr error);

    // The folders once the resolution ends, or its failure raised again.
    QCoro::Task<DriveAppFolders> outcome();

signals:
    void ended();

private:
    QString accountEmail_;
    std::optional<DriveAppFolders> folders_;
    std::exception_ptr error_;
};
