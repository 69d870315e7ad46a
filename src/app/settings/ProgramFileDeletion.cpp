/*
 * Sweeps the program's folders under Documents, then the avatar file, then the work folders in the
 * temporary and application data locations, gathering what could not be deleted in one list. Each
 * location is asked for just before its sweep, so if a later one throws, the earlier ones have
 * already been swept.
 */
#include "app/settings/ProgramFileDeletion.h"

#include "platform/core/AppPaths.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/ProgramFolderSweep.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The program's files, and those a kill left half-written under their temporary names.
void deleteProgramFolder(const QDir& parent, const ProgramFolder& folder, QStringList& notDeleted) {
    notDeleted << sweepProgramFolder(
        parent, folder,
        [&folder](const QString& name) {
            return folder.isProgramFileName(name) || folder.isUnfinishedFileName(name);
        },
        EmptyFolder::remove);
}

}  // namespace

QStringList deleteProgramFiles() {
    QStringList notDeleted;
    const QDir documents(appPaths().documentsFolder());
    for (const ProgramFolder& folder : ProgramFiles::documentsFolders()) {
        deleteProgramFolder(documents, folder, notDeleted);
    }
    // The avatar lies directly in Documents, outside the program's folders, so the sweeps above do
    // not reach it.
    const QFileInfo avatar(documents.filePath(ProgramFiles::googleAvatarFileName()));
    if (!deleteOwnPlainFile(avatar)) {
        notDeleted << avatar.filePath();
    }
    const QDir temporary(appPaths().temporaryFolder());
    deleteProgramFolder(temporary, ProgramFiles::editedImagesFolder(), notDeleted);
    deleteProgramFolder(temporary, ProgramFiles::backupWorkFolder(), notDeleted);
    deleteProgramFolder(QDir(appPaths().applicationDataFolder()), ProgramFiles::backupWorkFolder(), notDeleted);
    return notDeleted;
}
