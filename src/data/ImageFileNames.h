#pragma once

#include <QStringList>

// The picture paths that the image rows of a database file name, read through a read-only connection
// of its own, so it may run on any thread. Throws AppError when the file cannot be read.
QStringList imageFileNamesIn(const QString& databasePath);
