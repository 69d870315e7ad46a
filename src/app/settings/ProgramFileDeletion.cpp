#include "app/settings/ProgramFileDeletion.h"

#include "platform/core/AppPaths.h"
#include "platform/core/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QDir::Filters everyEntry = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

bool isLink(const QFileInfo& entry) {
    return entry.isSymLink() || entry.isJunction();
}

// The program writes plain files only: an entry of its name that is anything else (a folder, a link)
// is the user's and stays, and is no failure either.
void deleteProgramFile(const QFileInfo& entry, QStringList& notDeleted) {
    if (isLink(entry) || !entry.isFile()) {
        return;
    }
    if (!QFile::remove(entry.filePath())) {
        notDeleted << entry.filePath();
    }
}

void deleteProgramFolder(const QDir& parent, const ProgramFolder& folder, QStringList& notDeleted) {
    const QFileInfo info(parent.filePath(folder.name()));
    if (isLink(info) || !info.isDir()) {
        return;
    }
    const QDir dir(info.filePath());
    for (const QFileInfo& entry : dir.entryInfoList(everyEntry)) {
        if (folder.isProgramFileName(entry.fileName())) {
            deleteProgramFile(entry, notDeleted);
        }
    }
    if (dir.isEmpty(everyEntry) && !parent.rmdir(folder.name())) {
        notDeleted << info.filePath();
    }
}

}  // namespace

QStringList deleteProgramFiles() {
    QStringList notDeleted;
    const QDir documents(appPaths().documentsFolder());
    for (const ProgramFolder& folder : ProgramFiles::documentsFolders()) {
        deleteProgramFolder(documents, folder, notDeleted);
    }
    deleteProgramFile(QFileInfo(documents.filePath(ProgramFiles::googleAvatarFileName())), notDeleted);
    const QDir temporary(appPaths().temporaryFolder());
    deleteProgramFolder(temporary, ProgramFiles::editedImagesFolder(), notDeleted);
    deleteProgramFolder(QDir(appPaths().applicationDataFolder()), ProgramFiles::backupWorkFolder(), notDeleted);
    return notDeleted;
}
