#pragma once

#include "platform/core/ProgramInstance.h"

#include <QString>

#include <memory>

// The folders the program keeps its files in. Every folder asked for is created with its parents; the
// application data folder and the program's folders in Documents are created private (owner only).
class AppPaths {
public:
    AppPaths(QString documentsRoot, QString temporaryRoot, QString applicationDataRoot);
    static std::unique_ptr<AppPaths> createDefault();

    QString documentsFolder() const;
    QString documentsSubfolder(const QString& name) const;
    QString temporaryFolder() const;
    QString applicationDataFolder() const;

private:
    QString documentsRoot_;
    QString temporaryRoot_;
    QString applicationDataRoot_;
};

inline AppPaths& appPaths() { return ProgramInstance<AppPaths>::get(); }
