#pragma once

#include <QFile>
#include <QString>

#include <cstdint>

// The extension of a picked file's name as written there, dot included: from its last dot to the end.
// A name without a dot, or whose only dot is its first character, gives ".jpg".
QString pickedImageExtension(const QString& fileName);

// A new file in a folder of the program, named prefix + stamp + extension with the first stamp from
// firstStamp upward whose name is free. It is written under a temporary name beside that one (the
// name, a dot and six letters or digits) and given its lasting name only when whole, so a kill halfway
// leaves nothing under a name the program reads. Neither name ever replaces, follows or writes through
// an existing file or link. An unfinished file is removed with the object.
class StampedFile {
public:
    // Creates and opens the temporary file for writing, with the permissions given less the user's
    // umask; throws AppError (StorageError when the disk refuses) when it cannot.
    StampedFile(QString folder, QString prefix, std::int64_t firstStamp, QString extension,
                QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                 QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    ~StampedFile();
    StampedFile(const StampedFile&) = delete;
    StampedFile& operator=(const StampedFile&) = delete;

    QFile& file() { return file_; }

    // Flushes the file to the disk, closes it, gives it its lasting name and returns that path in the
    // platform's form. When the writer reported a failure (`written` false) or the file did, or no
    // free name takes it, the file is removed and AppError (StorageError when the disk refused) thrown.
    QString finish(bool written);

private:
    QString stampedPath(int attempt) const;

    QString folder_;
    QString prefix_;
    std::int64_t firstStamp_;
    QString extension_;
    QFile file_;
    bool finished_ = false;
};

// Copies the source file byte for byte into a new stamped file and returns the copy's path. Throws
// AppError when the source cannot be read or the copy fails; nothing half-written stays.
QString copyIntoStampedFile(const QString& sourcePath, const QString& folder, const QString& prefix,
                            std::int64_t firstStamp, const QString& extension);
