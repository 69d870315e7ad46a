#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <memory>

// A private database file of the program's temporary folder for one backup or restore, removed
// when the object ends.
class BackupWorkFile {
public:
    enum class Kind { backupCopy, restoreDownload };

    // Creates the (empty) file; throws AppError when it cannot.
    explicit BackupWorkFile(Kind kind);

    QString path() const { return file_.fileName(); }
    QByteArray readAll() const;
    // The file opened for writing from its start, for a download to stream into.
    std::unique_ptr<QIODevice> openForWriting();

private:
    QTemporaryFile file_;
};
