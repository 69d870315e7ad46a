#pragma once

#include <QByteArray>
#include <QString>

// A multipart/form-data body (RFC 7578): text fields and files, in the order added.
class MultipartForm {
public:
    MultipartForm();

    void addText(const QString& name, const QString& value);
    // The file name has '"', CR and LF escaped, so a name cannot break out of its header.
    void addFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                 const QByteArray& content);

    // The value of the Content-Type header, boundary included.
    QByteArray contentType() const;
    // The finished body, closing boundary included.
    QByteArray body() const;

private:
    void beginPart(const QByteArray& disposition);

    QByteArray boundary_;
    QByteArray parts_;
};
