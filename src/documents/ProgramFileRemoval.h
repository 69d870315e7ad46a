#pragma once

#include <QString>

#include <initializer_list>

class ProgramFolder;

// Deletes the file the path names (blanks around it ignored), but only a plain file (never a link) of
// the program's own name forms lying in one of the folders once links in its path are resolved. A path
// from outside (a restored database, an imported settings file) can name anything; such a file is left
// alone. Never fails.
void deleteProgramFile(const QString& path, std::initializer_list<const ProgramFolder*> folders);

inline void deleteProgramFile(const QString& path, const ProgramFolder& folder) {
    deleteProgramFile(path, {&folder});
}
