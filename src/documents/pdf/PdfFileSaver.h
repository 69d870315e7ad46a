#pragma once

#include <QByteArray>
#include <QString>

// Writes finished PDF bytes as the named file in the named folder of the Documents folder (created when
// missing), replacing an earlier file of that name only once the new one is complete on disk. Returns
// the file's path; throws AppError when the folder or file cannot be written (StorageError when the disk
// refuses it).
QString savePdfFile(const QString& folderName, const QString& fileName, const QByteArray& bytes);
