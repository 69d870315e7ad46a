#include "platform/core/WholeFileWrite.h"

#include "platform/core/StorageError.h"

#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace {

[[noreturn]] void fail(const QSaveFile& file, const QString& path, const QString& label, int systemError) {
    QString reason = file.errorString();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error")) {
        reason = qt_error_string(systemError);
    }
    throwWriteFailure(systemError,
                      QStringLiteral("Cannot write %1: %2").arg(label, reason.replace(path, label)));
}

}  // namespace

void writeWholeFile(const QString& path, const QByteArray& bytes, const QString& label,
                    std::optional<QFileDevice::Permissions> permissions) {
    QSaveFile file(path);
    // Unbuffered: a write the disk cuts short shows in write()'s result, not later in a flush that
    // commit() does not check.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fail(file, path, label, errno);
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        fail(file, path, label, errno);
    }
    // Some file systems report a full disk only when the data is forced out.
    if (::fsync(file.handle()) != 0) {
        fail(file, path, label, errno);
    }
    if (permissions) {
        file.setPermissions(*permissions);
    }
    errno = 0;
    if (!file.commit()) {
        fail(file, path, label, errno);
    }
}
