/*
 * Assembles a multipart form body in memory. Each add method appends a finished part to a shared
 * buffer, and body() adds the closing boundary to a copy, so it can be called repeatedly.
 */
#include "directory/MultipartForm.h"

#include <QUuid>

namespace {

QByteArray quoted(const QString& text) {
    QByteArray escaped = text.toUtf8();
    escaped.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + escaped + '"';
}

}  // namespace

// A fresh random boundary for each form makes it very unlikely that file content contains it.
MultipartForm::MultipartForm()
    : boundary_("tavrosel-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces)) {}

void MultipartForm::beginPart(const QByteArray& disposition) {
    // The header block is left open: the caller may add more headers and must then write the blank
    // line that starts the content.
    parts_ += "--" + boundary_ + "\r\nContent-Disposition: form-data; " + disposition + "\r\n";
}

void MultipartForm::addText(const QString& name, const QString& value) {
    beginPart("name=" + quoted(name));
    parts_ += "\r\n" + value.toUtf8() + "\r\n";
}

void MultipartForm::addFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                            const QByteArray& content) {
    beginPart("name=" + quoted(name) + "; filename=" + quoted(fileName));
    parts_ += "Content-Type: " + contentType + "\r\n\r\n" + content + "\r\n";
}

QByteArray MultipartForm::contentType() const {
    return "multipart/form-data; boundary=" + boundary_;
}

QByteArray MultipartForm::body() const {
    return parts_ + "--" + boundary_ + "--\r\n";
}
