#pragma once

#include <QStringList>

#include <functional>

class ProgramFolder;
class QDir;
class QFileInfo;

enum class EmptyFolder { keep, remove };

// Deletes the entries of parent/<folder's name> whose names `chosen` accepts, and the folder itself
// when asked and it is empty afterwards. The program writes plain files only, as this user: an entry of
// its name that is anything else (a folder, a link, another account's file) stays and is no failure
// either, and a folder that is a link is never entered. Returns what could not be deleted.
QStringList sweepProgramFolder(const QDir& parent, const ProgramFolder& folder,
                               const std::function<bool(const QString& fileName)>& chosen,
                               EmptyFolder emptyFolder);

// Deletes the entry when it is a plain file of this user; false when such a file could not be deleted.
bool deleteOwnPlainFile(const QFileInfo& entry);
