/*
 * Hands out the program's folders, creating each one when it is asked for, so a caller can write
 * there at once. Documents and the temporary folder are made with ordinary permissions, the
 * program's own folders with owner-only ones. A folder that cannot be made ends in an AppError.
 */
#include "platform/core/AppPaths.h"

#include "platform/core/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

[[noreturn]] void cannotCreate(const QString& path) {
    throw AppError(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(path)));
}

QString ensureFolder(const QString& path) {
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(path)) {
        cannotCreate(path);
    }
    return path;
}

// The program's own folders hold customers' data: one it makes is for the user alone. One that is
// there already keeps the permissions its owner gave it.
QString ensurePrivateFolder(const QString& path) {
    const QFileInfo folder(path);
    if (folder.isDir()) {
        return path;
    }
    // Only the last folder is made private: for /a/b/c, /a/b is created the ordinary way first.
    ensureFolder(folder.absolutePath());
    const bool made = QDir().mkdir(folder.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // mkdir also fails when another process made the folder after the check above; that counts as
    // success.
    if (!made && !QFileInfo(path).isDir()) {
        cannotCreate(path);
    }
    return path;
}

}  // namespace

AppPaths::AppPaths(QString documentsRoot, QString temporaryRoot, QString applicationDataRoot)
    : documentsRoot_(std::move(documentsRoot)),
      temporaryRoot_(std::move(temporaryRoot)),
      applicationDataRoot_(std::move(applicationDataRoot)) {}

// The application data location is built from the application's name, so that must be set first.
std::unique_ptr<AppPaths> AppPaths::createDefault() {
    return std::make_unique<AppPaths>(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                      QStandardPaths::writableLocation(QStandardPaths::TempLocation),
                                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString AppPaths::documentsFolder() const { return ensureFolder(documentsRoot_); }

QString AppPaths::documentsSubfolder(const QString& name) const {
    return ensurePrivateFolder(QDir(documentsRoot_).filePath(name));
}

QString AppPaths::temporaryFolder() const { return ensureFolder(temporaryRoot_); }

QString AppPaths::applicationDataFolder() const { return ensurePrivateFolder(applicationDataRoot_); }
