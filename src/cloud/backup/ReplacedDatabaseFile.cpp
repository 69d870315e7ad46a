#include "cloud/backup/ReplacedDatabaseFile.h"

#include "cloud/backup/DroppedCopyPictures.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/StampedFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Enough to undo a wrong restore or two; each copy is a whole database.
constexpr qsizetype keptCopies = 3;

const QString journalSuffix = QStringLiteral("-journal");

}  // namespace

QString newReplacedDatabaseFile() {
    const QString folder = appPaths().documentsSubfolder(ProgramFiles::replacedDatabasesFolder().name());
    const std::int64_t stamp = appClock().now().toString(QStringLiteral("yyyyMMddhhmmss")).toLongLong();
    StampedFile file(folder, QStringLiteral("seamdesk_replaced_"), stamp, QStringLiteral(".sqlite"),
                     QFile::ReadOwner | QFile::WriteOwner);
    return file.finish(true);
}

void removeOlderReplacedDatabases(const QString& justMade, const QString& liveDatabase) {
    const QFileInfo made(justMade);
    const QFileInfo folder(made.absolutePath());
    if (folder.isSymLink() || folder.isJunction()) {
        return;
    }
    const QDir dir(folder.filePath());
    // The names carry the time of the restore, so the newest come first.
    QStringList copies;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name | QDir::Reversed)) {
        const QString name = entry.fileName();
        if (ProgramFiles::replacedDatabasesFolder().isProgramFileName(name) &&
            !name.endsWith(journalSuffix) && name != made.fileName()) {
            copies << entry.filePath();
        }
    }
    const QStringList dropped = copies.mid(keptCopies - 1);
    if (dropped.isEmpty()) {
        return;
    }
    // Pictures before their copies: a crash between the two leaves a copy to drop, which the next
    // restore finds again, rather than pictures nothing names any more.
    QStringList stay = copies.mid(0, keptCopies - 1);
    stay << made.filePath() << liveDatabase;
    // The folder of the copies lies in the Documents folder, beside the images folder.
    deletePicturesOnlyNamedBy(dropped, stay, folder.dir());
    for (const QString& older : dropped) {
        QFile::remove(older);
        const QFileInfo journal(older + journalSuffix);
        if (journal.isFile() && !journal.isSymLink()) {
            QFile::remove(journal.filePath());
        }
    }
}
