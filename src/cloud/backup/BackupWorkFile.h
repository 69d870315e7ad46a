#pragma once

#include <QString>
#include <QTemporaryFile>

// A database file for one backup or restore, removed when the object ends. It lives in a folder of
// the program's data folder that only the user may enter, so nobody else can read it or put anything
// in its place; it is created exclusively and stays open, so what is written and read is this file.
class BackupWorkFile {
public:
    enum class Kind { backupCopy, restoreDownload };

    // Creates the (empty) file; throws AppError when it cannot, or when the folder is not the user's alone.
    explicit BackupWorkFile(Kind kind);

    // Removes the work files that no running backup or restore holds (a crash left them behind), with
    // the engine's journals beside them, and those of earlier versions in the temporary folder. Never
    // raises: what stays is tried again at the next start.
    static void removeLeftovers();

    // For the database engine, which opens the file by its name.
    QString path() const { return file_.fileName(); }
    qint64 size() const { return file_.size(); }
    // The open file, read from its start (for streaming it).
    QIODevice& readFromStart();
    // The open file, emptied, for a download to stream into; finishWriting before the engine reads it.
    QIODevice& writeFromStart();
    void finishWriting();

private:
    QTemporaryFile file_;
};
