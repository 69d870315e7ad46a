#pragma once

#include <QString>

// Whether a database file from elsewhere (a downloaded backup) may take the place of the program's
// own: it opens as SQLite, passes the engine's quick check, has a schema version this program can
// upgrade from (1 to the current one) and holds no table, view or trigger the program does not know.
// Throws AppError with a text for the user when it may not; never changes the file.
void checkBackupFile(const QString& path);
