#pragma once

#include "platform/core/AppPaths.h"

#include <QDir>
#include <QTemporaryDir>

// Documents, temporary and application-data folders of the program inside one fresh temporary
// folder, in force for the life of the object.
class TempAppPaths {
public:
    TempAppPaths()
        : paths_(root_.filePath(QStringLiteral("Documents")), root_.filePath(QStringLiteral("tmp")),
                 root_.filePath(QStringLiteral("appdata"))),
          override_(paths_) {}

    QString root() const { return root_.path(); }
    QString documents() const { return root_.filePath(QStringLiteral("Documents")); }
    AppPaths& paths() { return paths_; }

private:
    QTemporaryDir root_;
    AppPaths paths_;
    ProgramInstance<AppPaths>::ScopedOverride override_;
};
