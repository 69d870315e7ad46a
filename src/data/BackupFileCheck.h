#pragma once

#include <QString>

// Makes a database file from elsewhere (a downloaded backup) fit to take the place of the program's
// own, or refuses it. It must open as SQLite, pass the engine's quick check, have a schema version
// this program can upgrade from (1 to the current one) and hold no table, view or trigger the program
// does not know. It is then upgraded in place to the current version, after which it must hold exactly
// the tables and columns of a new file of this program, and no text or blob in a column of numbers.
// Throws AppError with a text for the user when it is refused. Opens its own connections, so it may
// run on any thread.
void prepareBackupFile(const QString& path);
