#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>

// The extension of a picked file's name as written there, dot included: from its last dot to the end.
// A name without a dot, or whose only dot is its first character, gives ".jpg".
QString pickedImageExtension(const QString& fileName);

// Creates and opens for writing a new file in the folder named prefix + stamp + extension, trying the
// stamps from firstStamp upward until a name is free. The file is created exclusively: an existing
// file or link of that name is never replaced, followed or written through. It is created with the
// permissions given, less the user's umask. Throws AppError when no file can be created.
std::unique_ptr<QFile> createStampedFile(const QString& folder, const QString& prefix, std::int64_t firstStamp,
                                         const QString& extension,
                                         QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner |
                                                                          QFile::ReadGroup | QFile::WriteGroup |
                                                                          QFile::ReadOther | QFile::WriteOther);

// Ends the writing of a file made by createStampedFile: flushes and closes it, and returns its path
// in the platform's form. When the writer reported a failure (`written` false) or the file did, the
// file is removed and AppError thrown.
QString finishStampedFile(QFile& file, bool written);

// Copies the source file byte for byte into a new stamped file (as createStampedFile names it) and
// returns the copy's path. Throws AppError when the source cannot be read or the copy fails; nothing
// half-written stays.
QString copyIntoStampedFile(const QString& sourcePath, const QString& folder, const QString& prefix,
                            std::int64_t firstStamp, const QString& extension);
