/*
 * Runs a PreferenceStore against a real preferences.json in a temporary folder that each test gets
 * afresh. A typical test writes through one store, then looks at the JSON on disk or opens a
 * second store on the same path, which shows what was saved and not just what memory holds. The
 * rest cover the fallbacks: an unreadable entry is moved aside under a ".corrupt" name, and a
 * store that has no usable file goes on in memory. A failed save throws but keeps the new value in
 * memory.
 */
#include "platform/core/AppError.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/StorageError.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace {

// A file that cannot be opened reads as empty, just like an empty one, so only a comparison with
// non-empty bytes proves that the file is there.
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
        // The inner block ends this store before the file is read, so everything checked below has
        // gone through the disk.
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
    // 3.139 has a fraction, so reading it as an int gives nothing instead of a truncated 3.
    EXPECT_FALSE(reopened.getInt("latitude").has_value());
}

TEST_F(PreferenceStoreTest, WriteAllSetsAndRemovesKeysTogether) {
    PreferenceStore store(path());
    store.setString("kept", "yes");
    store.setString("old_key", "legacy");
    // Naming a key that was never stored among the removals is allowed and has no effect.
    store.writeAll({{"name", "Kedai"}, {"flag", false}}, {"old_key", "never_stored"});

    const QJsonObject onDisk = QJsonDocument::fromJson(readFile(path())).object();
    // Comparing the whole object shows three things at once: the new keys arrived, "old_key" went,
    // and "kept", which the call did not mention, survived.
    EXPECT_EQ(onDisk, QJsonObject({{"kept", "yes"}, {"name", "Kedai"}, {"flag", false}}));
    EXPECT_EQ(store.getBool("flag"), false);
    EXPECT_FALSE(store.contains("old_key"));
}

TEST_F(PreferenceStoreTest, ReadsComeFromMemoryAfterOpening) {
    PreferenceStore store(path());
    store.setString("app_locale_code", "en");
    // With the file gone, a getter that went back to disk would find nothing.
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
    // Checked again after a save, because writing the new file must not disturb the copy set
    // aside.
    EXPECT_EQ(readFile(path() + ".corrupt"), QByteArray("{ not json"));
    EXPECT_EQ(PreferenceStore(path()).getString("measurement_unit"), QString("inch"));
}

// The first copy has no number and later ones count from 2. With ".corrupt" and ".2.corrupt"
// already taken, the three cases must land on 3, 4 and 5.
TEST_F(PreferenceStoreTest, AnEntryItCannotReadIsMovedAsideWithoutReplacingAnEarlierCopy) {
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
    };
    const Case cases[] = {
        {"not JSON", [](const QString& path) { writeTestFile(path, "{ not json"); }},
        {"a folder", [](const QString& path) { writeTestFile(path + "/inside.txt"); }},
        {"a dangling link", [](const QString& path) { QFile::link(path + ".gone", path); }},
    };
    writeTestFile(path() + ".corrupt", "first copy");
    writeTestFile(path() + ".2.corrupt", "second copy");
    int copy = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(path());
        PreferenceStore store(path());
        EXPECT_TRUE(store.keys().isEmpty());
        EXPECT_TRUE(store.savesToFile());
        // The counter moves on once per case: the bad JSON becomes ".3.corrupt", the folder
        // ".4.corrupt" and the link ".5.corrupt".
        const QString aside = QStringLiteral("%1.%2.corrupt").arg(path()).arg(copy++);
        // exists() follows links and is false for a dangling one, so the link case needs
        // isSymLink() as well.
        EXPECT_TRUE(QFileInfo(aside).exists() || QFileInfo(aside).isSymLink()) << aside.toStdString();

        store.setString("measurement_unit", "inch");
        EXPECT_EQ(PreferenceStore(path()).getString("measurement_unit"), QString("inch"));
        // Frees the path for the next case, which could not make a folder or a link where a file
        // already stands.
        QFile::remove(path());
    }
    EXPECT_EQ(readFile(path() + ".corrupt"), QByteArray("first copy"));
    EXPECT_EQ(readFile(path() + ".2.corrupt"), QByteArray("second copy"));
    EXPECT_EQ(readFile(path() + ".3.corrupt"), QByteArray("{ not json"));
    EXPECT_TRUE(QFileInfo::exists(path() + ".4.corrupt/inside.txt"));
}

TEST_F(PreferenceStoreTest, WithoutAFileEveryWriteStaysInMemory) {
    // Braces are needed here: with parentheses the line would declare a function taking a
    // function, not a store.
    PreferenceStore store{QString()};
    EXPECT_FALSE(store.savesToFile());
    store.setString("theme_mode", "dark");
    store.clear();
    store.setBool("invoice_show_due_date", true);
    EXPECT_EQ(store.getBool("invoice_show_due_date"), true);
}

TEST_F(PreferenceStoreTest, AFileItCanNeitherReadNorMoveKeepsThePreferencesInMemory) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not stop the superuser";
    }
    writeTestFile(path(), "{\"theme_mode\": \"dark\"}");
    // Write-only, so opening the file for reading fails. The next line takes write permission from
    // the folder, which is what renaming the file would need.
    QFile::setPermissions(path(), QFile::WriteOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    PreferenceStore store(path());
    // Given back straight after construction, so the temporary folder can be deleted. It also
    // shows that staying in memory was settled at opening, since the folder is writable by the
    // time of the write below.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_FALSE(store.savesToFile());
    EXPECT_NO_THROW(store.setString("theme_mode", "light"));
    EXPECT_EQ(store.getString("theme_mode"), QString("light"));
}

TEST_F(PreferenceStoreTest, TheFileIsTheUsersAlone) {
    PreferenceStore store(path());
    store.setString("app_locale_code", "en");
    EXPECT_EQ(storedPermissions(path()), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(PreferenceStoreTest, AJsonArrayCountsAsCorrupt) {
    // This is valid JSON, but preferences need an object at the top level, so parsing alone is not
    // enough to accept a file.
    writeTestFile(path(), "[1, 2]");
    PreferenceStore store(path());
    EXPECT_TRUE(store.keys().isEmpty());
    EXPECT_TRUE(QFile::exists(path() + ".corrupt"));
}

TEST_F(PreferenceStoreTest, FailedWriteThrowsAndKeepsTheValueInMemory) {
    writeTestFile(dir.filePath("blocked"), "a file where the folder should be");
    // The parent of this path is a plain file, so there is nothing to load and nowhere to save.
    PreferenceStore store(dir.filePath("blocked/preferences.json"));
    EXPECT_THROW(store.setString("a", "2"), AppError);
    EXPECT_EQ(store.getString("a"), QString("2"));
}

TEST_F(PreferenceStoreTest, AWriteTheDiskCutsShortLeavesTheFileAsItWasAndSaysTheDiskIsFull) {
    PreferenceStore store(path());
    // Gives the file enough content that a shortened or emptied version would differ from the
    // bytes remembered in the next line.
    store.writeAll({{"invoice_business_name", "Kedai Jahit Aminah"}, {"invoice_bank_account", "1234567890"}});
    const QByteArray before = readFile(path());
    {
        // The limit lasts until the end of this block, so the write after it has room again.
        const FileSizeLimit fullDisk(16);
        try {
            store.setString("app_locale_code", "en");
            // A plain try block is used because the error's fields are examined. Without this
            // line, a write that succeeded would pass unnoticed.
            ADD_FAILURE() << "the write did not fail";
        } catch (const StorageError& error) {
            EXPECT_EQ(error.failure(), StorageFailure::diskFull);
            EXPECT_TRUE(error.text().contains(path())) << error.text().toStdString();
        }
        EXPECT_EQ(readFile(path()), before);
    }
    // Hidden files are listed too, so a temporary file left over from the failed save would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"preferences.json"});
    // Memory kept the value, and the next write with room saves everything.
    store.setString("theme_mode", "dark");
    const QJsonObject onDisk = QJsonDocument::fromJson(readFile(path())).object();
    EXPECT_EQ(onDisk.value("app_locale_code").toString(), "en");
    EXPECT_EQ(onDisk.value("invoice_business_name").toString(), "Kedai Jahit Aminah");
}

// JSON has no notation for NaN or infinity, and Qt would turn them into null, so the value would
// be lost without a word.
TEST_F(PreferenceStoreTest, RefusesNonFiniteNumbers) {
    PreferenceStore store(path());
    EXPECT_THROW(store.setDouble("x", std::numeric_limits<double>::quiet_NaN()), AppError);
    EXPECT_THROW(store.setDouble("x", std::numeric_limits<double>::infinity()), AppError);
}

}  // namespace
