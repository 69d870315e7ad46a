/*
 * Clears leftovers in two passes, first inside the program's folders, then in Documents itself. An
 * AppError from either ends the work quietly.
 */
#include "platform/core/InterruptedWrites.h"

#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/ProgramFolderSweep.h"

#include <QDir>
#include <QFileInfo>

void removeInterruptedWrites() {
    try {
        const QDir documents(appPaths().documentsFolder());
        for (const ProgramFolder& folder : ProgramFiles::documentsFolders()) {
            sweepProgramFolder(
                documents, folder,
                [&folder](const QString& name) { return folder.isUnfinishedFileName(name); },
                EmptyFolder::keep);
        }
        // Documents holds the user's files too, so only names that map back to the account photo's
        // are deleted. Hidden and system entries are listed only on request.
        for (const QFileInfo& entry : documents.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (lastingNameOfUnfinished(entry.fileName()) == ProgramFiles::googleAvatarFileName()) {
                deleteOwnPlainFile(entry);
            }
        }
    } catch (const AppError&) {
    }
}
