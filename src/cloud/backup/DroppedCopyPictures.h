#pragma once

#include <QStringList>

class QDir;

// Deletes the pictures in the images folder of `documents` that the dropped databases name and none of
// the kept databases (the live one and the copies still kept) names, by file name wherever a kept one
// keeps it. Only plain files of the program's names directly in that folder go, never through a link.
// Reads every database through a read-only connection of its own, so it belongs on a worker. Deletes
// nothing when a kept database cannot be read, since what it names is then unknown. Never raises.
void deletePicturesOnlyNamedBy(const QStringList& droppedDatabases, const QStringList& keptDatabases,
                               const QDir& documents);
