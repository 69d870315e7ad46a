#include "platform/core/StampedFile.h"

#include "platform/core/AppError.h"

#include <QDir>
#include <QFileInfo>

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
        if (file->open(QIODevice::NewOnly, permissions)) {
            return file;
        }
        if (!nameTaken(path)) {
            throw AppError(QStringLiteral("Cannot create %1: %2")
                               .arg(QDir::toNativeSeparators(path), file->errorString()));
        }
    }
    throw AppError(QStringLiteral("Cannot find a free file name in %1").arg(QDir::toNativeSeparators(folder)));
}

QString finishStampedFile(QFile& file, bool written) {
    const bool flushed = written && file.error() == QFileDevice::NoError && file.flush();
    const QString error = file.errorString();
    file.close();
    if (!flushed || file.error() != QFileDevice::NoError) {
        file.remove();
        throw AppError(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(file.fileName()), error));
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
