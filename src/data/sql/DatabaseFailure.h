#pragma once

#include <QString>

struct sqlite3;

// Throws the error for a failed call of the engine on the connection (resultCode is what the call
// returned): a StorageError when the disk is full, the database file or its folder may not be
// written, or another program holds the file, otherwise a DatabaseError; both with the message.
// callErrno is errno as the call left it, having been cleared before the call: the engine keeps no
// system error for a write that fails at a commit (the write-ahead log's frames), so it tells.
[[noreturn]] void throwDatabaseFailure(sqlite3* db, int resultCode, const QString& message, int callErrno);
