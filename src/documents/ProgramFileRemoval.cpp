/*
 * Deletes a file only after it has passed each test: a non-blank path, a plain file, and a place
 * and name that one of the given folders accepts. The first folder that matches ends the search,
 * and a path that matches none is left untouched.
 */
#include "documents/ProgramFileRemoval.h"

#include "platform/core/AppPaths.h"
#include "platform/core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool liesIn(const QFileInfo& file, const ProgramFolder& folder) {
    // canonicalFilePath is empty for a folder that does not exist. Without the test for that
    // below, it could equal an empty path on the file's side.
    const QString folderPath =
        QFileInfo(QDir(appPaths().documentsFolder()).filePath(folder.name())).canonicalFilePath();
    // The file's own folder must be equal to this one, so files in its subfolders don't match.
    return !folderPath.isEmpty() && file.canonicalPath() == folderPath &&
           folder.isProgramFileName(file.fileName());
}

}  // namespace

void deleteProgramFile(const QString& path, std::initializer_list<const ProgramFolder*> folders) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    const QFileInfo file(trimmed);
    // isFile follows links and is true for a link to a file, so links are ruled out by their own
    // test.
    if (file.isSymLink() || !file.isFile()) {
        return;
    }
    try {
        for (const ProgramFolder* folder : folders) {
            if (liesIn(file, *folder)) {
                QFile::remove(file.absoluteFilePath());
                return;
            }
        }
    } catch (...) {
        // Without a Documents folder there is no file of ours to delete.
    }
}
