#pragma once

#include <QString>

// A new, empty file named for the current local date and time in the Documents folder of replaced
// databases, for a copy of the shop's database that a restore is about to replace. Returns its path;
// throws AppError when it cannot be made.
QString newReplacedDatabaseFile();
