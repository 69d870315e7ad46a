#pragma once

#include <QString>

struct sqlite3;

// Throws the error for a failed call of the engine on the connection (resultCode is what the call
// returned): a StorageError when the disk is full or the database file or its folder may not be
// written, otherwise a DatabaseError; both with the message.
[[noreturn]] void throwDatabaseFailure(sqlite3* db, int resultCode, const QString& message);
