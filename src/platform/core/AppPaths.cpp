#include "platform/core/AppPaths.h"

#include "platform/core/AppError.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString ensureFolder(const QString& path) {
    if (!QDir().mkpath(path)) {
        throw AppError(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(path)));
    }
    return path;
}

}  // namespace

AppPaths::AppPaths(QString documentsRoot, QString temporaryRoot, QString applicationDataRoot)
    : documentsRoot_(std::move(documentsRoot)),
      temporaryRoot_(std::move(temporaryRoot)),
      applicationDataRoot_(std::move(applicationDataRoot)) {}

std::unique_ptr<AppPaths> AppPaths::createDefault() {
    return std::make_unique<AppPaths>(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                      QStandardPaths::writableLocation(QStandardPaths::TempLocation),
                                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString AppPaths::documentsFolder() const { return ensureFolder(documentsRoot_); }

QString AppPaths::documentsSubfolder(const QString& name) const {
    return ensureFolder(QDir(documentsRoot_).filePath(name));
}

QString AppPaths::temporaryFolder() const { return ensureFolder(temporaryRoot_); }

QString AppPaths::applicationDataFolder() const { return ensureFolder(applicationDataRoot_); }
