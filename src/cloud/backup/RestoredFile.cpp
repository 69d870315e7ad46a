/*
 * Builds the names of restored files and writes them, taking from an earlier name no more than a
 * known picture extension.
 */
#include "cloud/backup/RestoredFile.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/WholeFileWrite.h"

#include <QDir>

namespace RestoredFile {

QString baseNameOf(const QString& path) {
    // Without a separator both searches give -1, so mid(0) returns the whole text.
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

QString extensionOf(const QString& earlierName, const QString& fallback) {
    static const QStringList pictureTypes{".jpg", ".jpeg", ".png", ".webp", ".heic"};
    // Searching the base name keeps a folder's dot out: "my.photos/logo" gets the fallback.
    const QString baseName = baseNameOf(earlierName);
    const qsizetype dot = baseName.lastIndexOf(u'.');
    if (dot < 0) {
        return fallback;
    }
    // Keeps the dot and the original case: "Logo.PNG" gives ".PNG".
    const QString extension = baseName.mid(dot);
    return pictureTypes.contains(extension.toLower()) ? extension : fallback;
}

QString timestamp() {
    return QString::number(appClock().now().toMSecsSinceEpoch());
}

QString write(const QString& folder, const QString& fileName, const QByteArray& bytes) {
    const QString path = QDir(appPaths().documentsSubfolder(folder)).filePath(fileName);
    writeWholeFile(path, bytes, QDir::toNativeSeparators(path));
    return path;
}

}  // namespace RestoredFile
