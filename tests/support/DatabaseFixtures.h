#pragma once

#include "../data/RawDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

// The path of a file in tests/fixtures.
inline QString fixturePath(const QString& name) {
    return QDir(QStringLiteral(TAVROSEL_FIXTURES)).filePath(name);
}

// Puts a damaged database at the path: a ".sql" fixture is run into a new file, any other is copied.
inline void installDatabaseFixture(const QString& name, const QString& databasePath) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(databasePath).path()));
    if (!name.endsWith(QLatin1String(".sql"))) {
        ASSERT_TRUE(QFile::copy(fixturePath(name), databasePath)) << name.toStdString();
        return;
    }
    QFile script(fixturePath(name));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly)) << name.toStdString();
    RawDatabase(databasePath).exec(QString::fromUtf8(script.readAll()));
}
