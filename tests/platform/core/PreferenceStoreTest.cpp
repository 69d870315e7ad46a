#include "platform/core/AppError.h"
#include "platform/core/PreferenceStore.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("preferences.json")); }
};

TEST_F(PreferenceStoreTest, WritesEveryTypeToTheFileAndReadsItBackInANewStore) {
    {
        PreferenceStore store(path());
        store.setString("theme_mode", "dark");
        store.setBool("invoice_show_due_date", true);
        store.setInt("count", 42);
        store.setDouble("latitude", 3.139);
        store.setString("gone", "x");
        store.remove("gone");
    }
    const QJsonObject onDisk = QJsonDocument::fromJson(readFile(path())).object();
    EXPECT_EQ(onDisk.value("theme_mode").toString(), "dark");
    EXPECT_FALSE(onDisk.contains("gone"));

    PreferenceStore reopened(path());
    EXPECT_EQ(reopened.getString("theme_mode"), QString("dark"));
    EXPECT_EQ(reopened.getBool("invoice_show_due_date"), true);
    EXPECT_EQ(reopened.getInt("count"), 42);
    EXPECT_DOUBLE_EQ(*reopened.getDouble("latitude"), 3.139);
    EXPECT_FALSE(reopened.getString("gone").has_value());
    // A value of another type reads as absent rather than as a converted guess.
    EXPECT_FALSE(reopened.getString("count").has_value());
    EXPECT_FALSE(reopened.getInt("latitude").has_value());
}

TEST_F(PreferenceStoreTest, WriteAllSetsAndRemovesKeysTogether) {
    PreferenceStore store(path());
    store.setString("kept", "yes");
    store.setString("old_key", "legacy");
    store.writeAll({{"name", "Kedai"}, {"flag", false}}, {"old_key", "never_stored"});

    const QJsonObject onDisk = QJsonDocument::fromJson(readFile(path())).object();
    EXPECT_EQ(onDisk, QJsonObject({{"kept", "yes"}, {"name", "Kedai"}, {"flag", false}}));
    EXPECT_EQ(store.getBool("flag"), false);
    EXPECT_FALSE(store.contains("old_key"));
}

TEST_F(PreferenceStoreTest, ReadsComeFromMemoryAfterOpening) {
    PreferenceStore store(path());
    store.setString("app_locale_code", "en");
    QFile::remove(path());
    EXPECT_EQ(store.getString("app_locale_code"), QString("en"));
}

TEST_F(PreferenceStoreTest, ClearEmptiesMemoryAndFile) {
    PreferenceStore store(path());
    store.setString("a", "1");
    store.clear();
    EXPECT_TRUE(store.keys().isEmpty());
    EXPECT_TRUE(QJsonDocument::fromJson(readFile(path())).object().isEmpty());
}

TEST_F(PreferenceStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    writeTestFile(path(), "{ not json");
    PreferenceStore store(path());
    EXPECT_TRUE(store.keys().isEmpty());
    EXPECT_EQ(readFile(path() + ".corrupt"), QByteArray("{ not json"));

    store.setString("measurement_unit", "inch");
    EXPECT_EQ(readFile(path() + ".corrupt"), QByteArray("{ not json"));
    EXPECT_EQ(PreferenceStore(path()).getString("measurement_unit"), QString("inch"));
}

TEST_F(PreferenceStoreTest, AJsonArrayCountsAsCorrupt) {
    writeTestFile(path(), "[1, 2]");
    PreferenceStore store(path());
    EXPECT_TRUE(store.keys().isEmpty());
    EXPECT_TRUE(QFile::exists(path() + ".corrupt"));
}

TEST_F(PreferenceStoreTest, FailedWriteThrowsAndKeepsTheValueInMemory) {
    writeTestFile(dir.filePath("blocked"), "a file where the folder should be");
    PreferenceStore store(dir.filePath("blocked/preferences.json"));
    EXPECT_THROW(store.setString("a", "2"), AppError);
    EXPECT_EQ(store.getString("a"), QString("2"));
}

TEST_F(PreferenceStoreTest, RefusesNonFiniteNumbers) {
    PreferenceStore store(path());
    EXPECT_THROW(store.setDouble("x", std::numeric_limits<double>::quiet_NaN()), AppError);
    EXPECT_THROW(store.setDouble("x", std::numeric_limits<double>::infinity()), AppError);
}

}  // namespace
