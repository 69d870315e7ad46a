/*
 * Works on whole database files through connections that close when each function ends. Both
 * functions have to handle the journal mode: a copy brings the source's along, and a page size
 * change needs the write-ahead log switched off first.
 */
#include "data/DatabaseFileCopy.h"

#include "data/sql/Connection.h"

namespace {

bool writesAhead(Connection& file) {
    StatementUse mode = file.use(QStringLiteral("PRAGMA journal_mode;"));
    return mode->step() && mode->textAt(0) == QLatin1String("wal");
}

std::int64_t pageSizeOf(Connection& file) {
    return file.integerQuery(QStringLiteral("PRAGMA page_size;")).value_or(0);
}

}  // namespace

void copyDatabaseFile(const QString& from, const QString& to, CopyPurpose purpose) {
    Connection source(from);
    Connection target(to);
    // Read before the copy, which overwrites the setting.
    const bool targetWritesAhead = writesAhead(target);
    if (purpose == CopyPurpose::passing) {
        // This setting belongs to the connection, not to the file, so it ends with it.
        target.execute(QStringLiteral("PRAGMA synchronous = OFF;"));
    }
    source.copyInto(target);
    // The copied pages carry the source's journal mode.
    if (!targetWritesAhead) {
        target.execute(QStringLiteral("PRAGMA journal_mode = DELETE;"));
    }
}

void matchPageSize(const QString& path, const QString& like) {
    std::int64_t wanted = 0;
    {
        Connection model(like, Connection::Access::readOnly);
        wanted = pageSizeOf(model);
    }
    Connection file(path);
    if (pageSizeOf(file) == wanted) {
        return;
    }
    // A file with a write-ahead log keeps its page size through a rebuild.
    file.execute(QStringLiteral("PRAGMA journal_mode = DELETE;"));
    // A new page size takes effect on an existing file only when VACUUM rebuilds it.
    file.execute(QStringLiteral("PRAGMA page_size = %1; VACUUM;").arg(wanted));
}
