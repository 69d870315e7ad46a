#pragma once

#include <QString>

// Puts a consistent copy of the whole database file at `from` in place of the content of the one at
// `to` (Connection::copyInto), through connections of its own, so it may run on any thread while the
// program's own connection goes on using either file. Throws DatabaseError.
void copyDatabaseFile(const QString& from, const QString& to);
