#pragma once

#include <QString>

// A new, empty file named for the current local date and time in the Documents folder of replaced
// databases, for a copy of the shop's database that a restore is about to replace; only the user may
// read or write it. Returns its path; throws AppError when it cannot be made.
QString newReplacedDatabaseFile();

// Removes the older copies of replaced databases, with their journals, so that the copy just made
// and the two newest others stay, and with them the pictures that only the removed copies named
// (deletePicturesOnlyNamedBy, against the live database and the copies that stay). Only plain files
// of the program's names go; links, and everything in a folder that is a link, stay. Reads the
// databases, so it belongs on a worker. Never raises: a copy that cannot be removed goes at the next
// restore.
void removeOlderReplacedDatabases(const QString& justMade, const QString& liveDatabase);
