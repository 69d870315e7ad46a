#include "platform/core/StampedFile.h"

#include "platform/core/AppError.h"
#include "platform/core/StorageError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Stamps tried before giving up: far more than picks or edits can make within one millisecond.
constexpr int maxAttempts = 1000;

constexpr qint64 copyChunkBytes = 1 << 20;

bool copyBytes(QFile& from, QFile& to) {
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(copyChunkBytes);
        if (chunk.isEmpty() || to.write(chunk) != chunk.size()) {
            return false;
        }
    }
    return from.error() == QFileDevice::NoError;
}

bool nameTaken(const QString& path) {
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// ".", then six letters or digits: the form of the temporary names that leftovers are known by.
QString temporarySuffix() {
    static const char characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix = QStringLiteral(".");
    for (int i = 0; i < 6; ++i) {
        suffix += QLatin1Char(characters[QRandomGenerator::global()->bounded(int(sizeof characters) - 1)]);
    }
    return suffix;
}

// Moves the file to a name that is free; errno EEXIST when that name is taken. Where the file system
// cannot refuse to replace within the rename, a second hard link does the same.
bool renameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (::link(source.constData(), target.constData()) != 0) {
        return false;
    }
    ::unlink(source.constData());
    return true;
}

}  // namespace

QString pickedImageExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.mid(dot) : QStringLiteral(".jpg");
}

StampedFile::StampedFile(QString folder, QString prefix, std::int64_t firstStamp, QString extension,
                         QFile::Permissions permissions)
    : folder_(std::move(folder)),
      prefix_(std::move(prefix)),
      firstStamp_(firstStamp),
      extension_(std::move(extension)) {
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        file_.setFileName(stampedPath(0) + temporarySuffix());
        errno = 0;
        if (file_.open(QIODevice::NewOnly, permissions)) {
            // A failure of the writer that follows is then its own.
            errno = 0;
            return;
        }
        const int openError = errno;
        if (!nameTaken(file_.fileName())) {
            throwWriteFailure(openError, QStringLiteral("Cannot create %1: %2")
                                             .arg(QDir::toNativeSeparators(file_.fileName()), file_.errorString()));
        }
    }
    throw AppError(
        QStringLiteral("Cannot find a free file name in %1").arg(QDir::toNativeSeparators(folder_)));
}

StampedFile::~StampedFile() {
    if (!finished_) {
        file_.remove();
    }
}

QString StampedFile::finish(bool written) {
    // What the writer's own failed write left, if it failed.
    int systemError = errno;
    bool flushed = written && file_.error() == QFileDevice::NoError;
    if (flushed) {
        // Writers may ignore a short write; the buffered rest meets the full disk here.
        errno = 0;
        flushed = file_.flush() && ::fsync(file_.handle()) == 0;
        systemError = errno;
    }
    const QString error = file_.errorString();
    file_.close();
    if (!flushed || file_.error() != QFileDevice::NoError) {
        throwWriteFailure(systemError,
                          QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(stampedPath(0)), error));
    }
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QString path = stampedPath(attempt);
        if (renameWithoutReplacing(file_.fileName(), path)) {
            finished_ = true;
            return QDir::toNativeSeparators(path);
        }
        if (errno != EEXIST) {
            const int renameError = errno;
            throwWriteFailure(renameError, QStringLiteral("Cannot create %1: %2")
                                               .arg(QDir::toNativeSeparators(path), qt_error_string(renameError)));
        }
    }
    throw AppError(
        QStringLiteral("Cannot find a free file name in %1").arg(QDir::toNativeSeparators(folder_)));
}

QString StampedFile::stampedPath(int attempt) const {
    return QDir(folder_).filePath(prefix_ + QString::number(firstStamp_ + attempt) + extension_);
}

QString copyIntoStampedFile(const QString& sourcePath, const QString& folder, const QString& prefix,
                            std::int64_t firstStamp, const QString& extension) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        throw AppError(
            QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(sourcePath), source.errorString()));
    }
    StampedFile copy(folder, prefix, firstStamp, extension);
    return copy.finish(copyBytes(source, copy.file()));
}
