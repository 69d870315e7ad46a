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
// program's own connection goes on using either file. Throws DatabaseError.
void copyDatabaseFile(const QString& from, const QString& to, CopyPurpose purpose);
