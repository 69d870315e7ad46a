/*
 * Finds which pictures were named by databases being dropped, strikes out those a kept database
 * still names, and deletes the rest from the images folder. The set of names shrinks step by step
 * and reaches the sweep only after every kept database has been read.
 */
#include "cloud/backup/DroppedCopyPictures.h"

#include "cloud/backup/RestoredFile.h"
#include "data/ImageFileNames.h"
#include "platform/core/AppError.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/ProgramFolderSweep.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The names of the pictures in the images folder that the databases name; a database that cannot be
// read names none.
QSet<QString> picturesInFolderNamedBy(const QStringList& databases, const QString& imagesFolder) {
    QSet<QString> names;
    for (const QString& database : databases) {
        try {
            for (const QString& path : imageFileNamesIn(database)) {
                const QFileInfo picture(path);
                // Both sides are cleaned, so differently written forms of one folder match. A
                // picture in a subfolder has another parent path and is passed over.
                if (QDir::cleanPath(picture.path()) == imagesFolder) {
                    names.insert(picture.fileName());
                }
            }
        } catch (const AppError&) {
            // Its pictures stay where they are.
        }
    }
    return names;
}

}  // namespace

void deletePicturesOnlyNamedBy(const QStringList& droppedDatabases, const QStringList& keptDatabases,
                               const QDir& documents) {
    const QString imagesFolder = QDir::cleanPath(documents.filePath(ProgramFiles::imagesFolder().name()));
    QSet<QString> unnamed = picturesInFolderNamedBy(droppedDatabases, imagesFolder);
    try {
        for (const QString& database : keptDatabases) {
            // Nothing is left to delete, so the remaining databases need not be opened.
            if (unnamed.isEmpty()) {
                return;
            }
            for (const QString& path : imageFileNamesIn(database)) {
                // Compared by bare name: a kept path such as /old/place/a.jpg still protects a.jpg
                // here.
                unnamed.remove(RestoredFile::baseNameOf(path));
            }
        }
    } catch (const AppError&) {
        // Names already struck out don't help: the unread database might name any of the others.
        return;
    }
    const ProgramFolder& folder = ProgramFiles::imagesFolder();
    sweepProgramFolder(
        documents, folder,
        [&](const QString& fileName) {
            return folder.isProgramFileName(fileName) && unnamed.contains(fileName);
        },
        EmptyFolder::keep);
}
