/*
 * Clears chosen files from a program folder, checking each entry's type and owner before deleting
 * it. An entry passed over for either reason counts as success, so the returned list holds real
 * failures alone.
 */
#include "platform/core/ProgramFolderSweep.h"

#include "platform/core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// System lists dangling links too, so a folder that still holds one is not taken for empty.
constexpr QDir::Filters everyEntry = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

bool isLink(const QFileInfo& entry) {
    return entry.isSymLink() || entry.isJunction();
}

bool isThisUsers(const QFileInfo& entry) {
    return entry.ownerId() == uint(geteuid());
}

}  // namespace

bool deleteOwnPlainFile(const QFileInfo& entry) {
    // isFile() is also true for a link that leads to a file, so links need a test of their own.
    if (isLink(entry) || !entry.isFile() || !isThisUsers(entry)) {
        return true;
    }
    return QFile::remove(entry.filePath());
}

QStringList sweepProgramFolder(const QDir& parent, const ProgramFolder& folder,
                               const std::function<bool(const QString& fileName)>& chosen,
                               EmptyFolder emptyFolder) {
    QStringList notDeleted;
    const QFileInfo info(parent.filePath(folder.name()));
    if (isLink(info) || !info.isDir()) {
        return notDeleted;
    }
    const QDir dir(info.filePath());
    for (const QFileInfo& entry : dir.entryInfoList(everyEntry)) {
        if (chosen(entry.fileName()) && !deleteOwnPlainFile(entry)) {
            notDeleted << entry.filePath();
        }
    }
    // A folder another account made (an old shared temporary folder) is theirs to remove.
    if (emptyFolder == EmptyFolder::remove && isThisUsers(info) && dir.isEmpty(everyEntry) &&
        !parent.rmdir(folder.name())) {
        notDeleted << info.filePath();
    }
    return notDeleted;
}
