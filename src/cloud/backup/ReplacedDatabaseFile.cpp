#include "cloud/backup/ReplacedDatabaseFile.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/StampedFile.h"

QString newReplacedDatabaseFile() {
    const QString folder = appPaths().documentsSubfolder(ProgramFiles::replacedDatabasesFolder().name());
    const std::int64_t stamp = appClock().now().toString(QStringLiteral("yyyyMMddhhmmss")).toLongLong();
    StampedFile file(folder, QStringLiteral("seamdesk_replaced_"), stamp, QStringLiteral(".sqlite"));
    return file.finish(true);
}
