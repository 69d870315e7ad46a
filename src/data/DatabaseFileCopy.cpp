#include "data/DatabaseFileCopy.h"

#include "data/sql/Connection.h"

void copyDatabaseFile(const QString& from, const QString& to, CopyPurpose purpose) {
    Connection source(from);
    Connection target(to);
    if (purpose == CopyPurpose::passing) {
        target.execute(QStringLiteral("PRAGMA synchronous = OFF;"));
    }
    source.copyInto(target);
}
