#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The body of a Drive multipart upload, read as a device: the metadata part ({"name", "parents":
// [parent]}, compact JSON) and the file part, every line ending CR LF, between boundaries
// "seamdesk-" + the current time in microseconds. The file's bytes are read from the content device
// (open for reading, and outliving this one) as the body is sent, so a large file is never held in
// memory.
class DriveMultipartBody : public QIODevice {
public:
    DriveMultipartBody(QIODevice& content, const QString& mimeType, const QString& name, const QString& parentId);

    const QByteArray& boundary() const { return boundary_; }

    bool isSequential() const override { return false; }
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& content_;
    QByteArray boundary_;
    QByteArray head_;
    QByteArray tail_;
};
