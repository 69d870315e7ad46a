#include "cloud/backup/BackupWorkFile.h"

#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/ProgramFolderSweep.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions anyOther = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeOther;

AppError fileError(const QString& path, const QString& reason) {
    return AppError(QStringLiteral("Cannot use %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

// The work folder, made for the user alone; one found there must be a real folder of the user's, and
// loses any permission others had.
QString privateWorkFolder() {
    const QString path =
        QDir(appPaths().applicationDataFolder()).filePath(ProgramFiles::backupWorkFolder().name());
    QDir().mkdir(path, ownerOnly);
    const QFileInfo folder(path);
    if (folder.isSymLink() || !folder.isDir() || folder.ownerId() != uint(geteuid())) {
        throw fileError(path, QStringLiteral("it is not a folder of this user"));
    }
    if ((folder.permissions() & anyOther) && !QFile::setPermissions(path, ownerOnly)) {
        throw fileError(path, QStringLiteral("its permissions cannot be made private"));
    }
    return path;
}

QString templateFor(BackupWorkFile::Kind kind) {
    const QString prefix =
        kind == BackupWorkFile::Kind::backupCopy ? QStringLiteral("backup_copy_") : QStringLiteral("restore_download_");
    return QDir(privateWorkFolder()).filePath(prefix + QStringLiteral("XXXXXX.sqlite"));
}

// Whether no open work file holds the lock on that file. The lock (flock) is apart from the
// database engine's own record locks, so neither disturbs the other.
bool isAbandoned(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool abandoned = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return abandoned;
}

// Removes the work files in the folder that no running backup or restore holds, with their journals.
void removeUnheld(const QDir& folder, const ProgramFolder& names) {
    const QString journal = QStringLiteral("-journal");
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString database =
            entry.fileName().endsWith(journal) ? entry.filePath().chopped(journal.size()) : entry.filePath();
        const bool unheld = !QFileInfo::exists(database) || isAbandoned(database);
        if (names.isProgramFileName(entry.fileName()) && !entry.isSymLink() && unheld) {
            QFile::remove(entry.filePath());
        }
    }
}

}  // namespace

BackupWorkFile::BackupWorkFile(Kind kind) : file_(templateFor(kind)) {
    if (!file_.open()) {
        throw fileError(file_.fileTemplate(), file_.errorString());
    }
    // Held until the file is closed, so another copy of the program starting meanwhile leaves it be.
    ::flock(file_.handle(), LOCK_EX | LOCK_NB);
}

void BackupWorkFile::removeLeftovers() {
    const ProgramFolder& names = ProgramFiles::backupWorkFolder();
    try {
        removeUnheld(QDir(QDir(appPaths().applicationDataFolder()).filePath(names.name())), names);
    } catch (const AppError&) {
    }
    try {
        // Whole copies of the shop's database that crashes of earlier versions left there, open to read.
        sweepProgramFolder(
            QDir(appPaths().temporaryFolder()), names,
            [&names](const QString& name) { return names.isProgramFileName(name); }, EmptyFolder::remove);
    } catch (const AppError&) {
    }
}

QIODevice& BackupWorkFile::readFromStart() {
    if (!file_.seek(0)) {
        throw fileError(path(), file_.errorString());
    }
    return file_;
}

QIODevice& BackupWorkFile::writeFromStart() {
    if (!file_.resize(0) || !file_.seek(0)) {
        throw fileError(path(), file_.errorString());
    }
    return file_;
}

void BackupWorkFile::finishWriting() {
    if (!file_.flush()) {
        throw fileError(path(), file_.errorString());
    }
}
