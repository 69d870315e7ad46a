#include "platform/core/StampedFile.h"

#include "platform/core/AppError.h"
#include "platform/core/StorageError.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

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

}  // namespace

QString pickedImageExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.mid(dot) : QStringLiteral(".jpg");
}

std::unique_ptr<QFile> createStampedFile(const QString& folder, const QString& prefix, std::int64_t firstStamp,
                                         const QString& extension, QFile::Permissions permissions) {
    const QDir dir(folder);
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QString path = dir.filePath(prefix + QString::number(firstStamp + attempt) + extension);
        auto file = std::make_unique<QFile>(path);
        errno = 0;
        if (file->open(QIODevice::NewOnly, permissions)) {
            // A failure of the writer that follows is then its own.
            errno = 0;
            return file;
        }
        const int openError = errno;
        if (!nameTaken(path)) {
            throwWriteFailure(openError, QStringLiteral("Cannot create %1: %2")
                                             .arg(QDir::toNativeSeparators(path), file->errorString()));
        }
    }
    throw AppError(QStringLiteral("Cannot find a free file name in %1").arg(QDir::toNativeSeparators(folder)));
}

QString finishStampedFile(QFile& file, bool written) {
    // What the writer's own failed write left, if it failed.
    int systemError = errno;
    bool flushed = written && file.error() == QFileDevice::NoError;
    if (flushed) {
        // Writers may ignore a short write; the buffered rest meets the full disk here.
        errno = 0;
        flushed = file.flush() && ::fsync(file.handle()) == 0;
        systemError = errno;
    }
    const QString error = file.errorString();
    file.close();
    if (!flushed || file.error() != QFileDevice::NoError) {
        file.remove();
        throwWriteFailure(systemError,
                          QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(file.fileName()), error));
    }
    return QDir::toNativeSeparators(file.fileName());
}

QString copyIntoStampedFile(const QString& sourcePath, const QString& folder, const QString& prefix,
                            std::int64_t firstStamp, const QString& extension) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        throw AppError(
            QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(sourcePath), source.errorString()));
    }
    const std::unique_ptr<QFile> copy = createStampedFile(folder, prefix, firstStamp, extension);
    return finishStampedFile(*copy, copyBytes(source, *copy));
}
