#pragma once

#include <QString>

// What the copy is for, which says whether it must be on the disk when the copy returns.
enum class CopyPurpose {
    // A file that stays, such as the program's own database: synced, so a crash cannot tear it.
    lasting,
    // A work file read back at once and then deleted: left to the system to write when it likes,
    // which makes the copy several times faster.
    passing,
};

// Puts a consistent copy of the whole database file at `from` in place of the content of the one at
// `to` (Connection::copyInto), through connections of its own, so it may run on any thread while the
// program's own connection goes on using either file. Committed writes still in the source's
// write-ahead log are part of the copy. The target keeps its journal: a copy into a file without a
// write-ahead log (a backup's copy, a kept copy) stands alone as one file. Throws DatabaseError.
void copyDatabaseFile(const QString& from, const QString& to, CopyPurpose purpose);

// Gives the database file at `path` the page size of the one at `like`, rebuilding it when they
// differ: a file with a write-ahead log takes a copy only of pages of its own size. Throws DatabaseError.
void matchPageSize(const QString& path, const QString& like);
