#pragma once

#include <QStringList>

// Deletes the program's own files (ProgramFiles), with those a kill left half-written under their
// temporary names, from the Documents, temporary and application data folders, and each of its folders
// that is empty afterwards. Files of other names stay, so does an entry of a
// program name that is not a plain file, a folder that still holds either, and a symbolic link or
// junction is never followed nor removed. Every entry is tried; the result lists those that could not
// be deleted. Throws AppError when one of those folders cannot be had.
QStringList deleteProgramFiles();
