#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

// A private database file of the program's temporary folder for one backup or restore, removed
// when the object ends.
class BackupWorkFile {
public:
    enum class Kind { backupCopy, restoreDownload };

    // Creates the (empty) file; throws AppError when it cannot.
    explicit BackupWorkFile(Kind kind);

    QString path() const { return file_.fileName(); }
    QByteArray readAll() const;
    void write(const QByteArray& bytes);

private:
    QTemporaryFile file_;
};
