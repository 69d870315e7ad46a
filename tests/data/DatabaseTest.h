#pragma once

#include "data/AppDatabase.h"
#include "support/TempAppPaths.h"
#include "support/WaitForTask.h"
#include "RawDatabase.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

// A database in a fresh temporary Documents folder, opened (or not) at the first statement.
class DatabaseTest : public ::testing::Test {
protected:
    QString databasePath() const { return QDir(paths.documents()).filePath(QStringLiteral("seamdesk.sqlite")); }
    // Creates the Documents folder when missing, as the program would.
    RawDatabase raw() const {
        QDir().mkpath(paths.documents());
        return RawDatabase(databasePath());
    }
    // Lets every posted change report and live-query delivery run.
    static void deliverPosted() { runEventTurns(); }

    TempAppPaths paths;
    std::unique_ptr<AppDatabase> db = std::make_unique<AppDatabase>();
};
