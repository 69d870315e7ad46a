/*
 * Collects the stored names row by row, so duplicates stay and no particular order is promised.
 */
#include "data/ImageFileNames.h"

#include "data/sql/Connection.h"

QStringList imageFileNamesIn(const QString& databasePath) {
    Connection database(databasePath, Connection::Access::readOnly);
    StatementUse rows = database.use(QStringLiteral("SELECT file_name FROM image_metadata;"));
    QStringList names;
    while (rows->step()) {
        names << rows->textAt(0);
    }
    return names;
}
