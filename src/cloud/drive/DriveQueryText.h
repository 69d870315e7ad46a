#pragma once

#include <QString>

// Outside text made safe for Drive requests. Ids and names can come from a restored database or an
// imported settings file, so none goes into a query or a path as it is.
namespace DriveQueryText {

// The text as a quoted string of Drive's search syntax: "'" + text with \ and ' escaped + "'".
QString quoted(const QString& text);

// Whether the whole text has the form of a Drive id: letters, digits, "_" and "-".
bool isFileId(const QString& text);

// A file id as one path segment; anything but a Drive id is refused (AppError) rather than sent.
QString fileIdSegment(const QString& fileId);

}  // namespace DriveQueryText
