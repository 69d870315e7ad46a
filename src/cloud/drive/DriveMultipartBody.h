#pragma once

#include <QByteArray>
#include <QString>

// The body of a Drive multipart upload: the metadata part ({"name", "parents": [parent]}, compact
// JSON) and the file part, every line ending CR LF, between boundaries "seamdesk-" + the current
// time in microseconds.
class DriveMultipartBody {
public:
    DriveMultipartBody(const QByteArray& fileBytes, const QString& mimeType, const QString& name,
                       const QString& parentId);

    const QByteArray& boundary() const { return boundary_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray boundary_;
    QByteArray bytes_;
};
