#pragma once

#include <QByteArray>
#include <QString>

// Files that a restore writes from Drive into the program's folders of Documents.
namespace RestoredFile {

// The last part of a path written on any system, after its last "/" or "\": a backup made on another
// computer names its files by that computer's paths.
QString baseNameOf(const QString& path);

// The extension of an earlier file's base name (after its last "/" or "\"), when it is one of the
// picture types the program stores (.jpg .jpeg .png .webp .heic, in any case); otherwise the
// fallback. The name comes from elsewhere, so nothing else of it reaches a path.
QString extensionOf(const QString& earlierName, const QString& fallback);

// The current wall time in milliseconds since the Unix epoch, as restored file names carry it.
QString timestamp();

// Writes the bytes as Documents/<folder>/<fileName> (the folder made when missing, an existing file
// replaced, flushed before it counts as written) and returns the path. Throws AppError.
QString write(const QString& folder, const QString& fileName, const QByteArray& bytes);

}  // namespace RestoredFile
