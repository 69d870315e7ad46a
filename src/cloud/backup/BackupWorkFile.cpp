#include "cloud/backup/BackupWorkFile.h"

#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"
#include "platform/core/ProgramFiles.h"

#include <QDir>
#include <QFile>

namespace {

QString templateFor(BackupWorkFile::Kind kind) {
    const QDir temporary(appPaths().temporaryFolder());
    const QString folderName = ProgramFiles::backupWorkFolder().name();
    if (!temporary.mkpath(folderName)) {
        throw AppError(QStringLiteral("Cannot create the folder %1.")
                           .arg(QDir::toNativeSeparators(temporary.filePath(folderName))));
    }
    const QString prefix =
        kind == BackupWorkFile::Kind::backupCopy ? QStringLiteral("backup_copy_") : QStringLiteral("restore_download_");
    return QDir(temporary.filePath(folderName)).filePath(prefix + QStringLiteral("XXXXXX.sqlite"));
}

AppError fileError(const QString& path, const QString& reason) {
    return AppError(QStringLiteral("Cannot use %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

BackupWorkFile::BackupWorkFile(Kind kind) : file_(templateFor(kind)) {
    if (!file_.open()) {
        throw fileError(file_.fileTemplate(), file_.errorString());
    }
    // The name stays taken until the object ends; the database engine opens the file by itself.
    file_.close();
}

QByteArray BackupWorkFile::readAll() const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        throw fileError(path(), file.errorString());
    }
    return file.readAll();
}

std::unique_ptr<QIODevice> BackupWorkFile::openForWriting() {
    auto file = std::make_unique<QFile>(path());
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw fileError(path(), file->errorString());
    }
    return file;
}
