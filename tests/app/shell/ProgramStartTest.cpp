#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The real program, started in a fresh home folder without a display.
class ProgramStartTest : public ::testing::Test {
protected:
    QString appData() const { return home.filePath(".local/share/Tavrosel"); }
    QString preferences() const { return appData() + "/preferences.json"; }
    bool databaseMade() const { return QFileInfo::exists(home.filePath("Documents/seamdesk.sqlite")); }

    // The program, started in the test's home folder.
    std::unique_ptr<QProcess> start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
        environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        environment.insert("XDG_DOCUMENTS_DIR", home.filePath("Documents"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        for (auto it = extraEnvironment.begin(); it != extraEnvironment.end(); ++it) {
            environment.insert(it.key(), it.value());
        }
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(QStringLiteral(TAVROSEL_APP_BINARY), {});
        return program;
    }

    // Whether the program is still running once `settled` holds (or after 20 s) and a second later; it
    // is ended then. A sanitised build starts slowly on a loaded machine, so no fixed wait would do.
    bool keepsRunning(const std::function<bool()>& settled) {
        const std::unique_ptr<QProcess> program = start();
        const bool running = runsUntil(*program, settled);
        program->kill();
        program->waitForFinished();
        return running;
    }

    // Whether the program is still running once `settled` holds (or after 20 s) and a second later.
    bool runsUntil(QProcess& program, const std::function<bool()>& settled) {
        if (!program.waitForStarted()) {
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (!settled() && waited.elapsed() < 20000 && program.state() == QProcess::Running) {
            program.waitForFinished(100);
            standardError += program.readAllStandardError();
        }
        const bool ended = program.state() != QProcess::Running || program.waitForFinished(1000);
        standardError += program.readAllStandardError();
        if (ended) {
            ADD_FAILURE() << standardError.toStdString();
        }
        return !ended;
    }

    // Whether a program started now ends by itself with success (within 30 s), as one does that finds a
    // copy running on its data and brings that copy's window to the front.
    bool endsShowingTheRunningCopy() {
        const std::unique_ptr<QProcess> later = start();
        const bool ended = later->waitForFinished(30000);
        standardError += later->readAllStandardError();
        return ended && later->exitStatus() == QProcess::NormalExit && later->exitCode() == EXIT_SUCCESS;
    }

    // Every entry of the program's data (its data folder and Documents) with its size and time of change.
    QStringList dataEntries() const {
        QStringList entries;
        for (const QString& root : {appData(), home.filePath("Documents")}) {
            QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo entry(it.next());
                entries << QStringLiteral("%1 %2 %3")
                               .arg(entry.filePath())
                               .arg(entry.size())
                               .arg(entry.lastModified().toMSecsSinceEpoch());
            }
        }
        entries.sort();
        return entries;
    }

    QTemporaryDir home;
    QMap<QString, QString> extraEnvironment;
    QByteArray standardError;
};

TEST_F(ProgramStartTest, AnUnreadablePreferenceEntryNeverEndsTheProgram) {
    struct Case {
        const char* what;
        // Given the application data folder and the preference file's path.
        std::function<void(const QString&, const QString&)> make;
        bool setAside;
    };
    const Case cases[] = {
        {"a folder", [](const QString&, const QString& file) { writeTestFile(file + "/inside.txt"); }, true},
        {"a dangling link",
         [](const QString& folder, const QString& file) {
             QDir().mkpath(folder);
             QFile::link(file + ".gone", file);
         },
         true},
        {"no folder to keep it in", [](const QString& folder, const QString&) { writeTestFile(folder); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
        c.make(appData(), preferences());
        const QFileInfo aside(preferences() + ".corrupt");
        const auto asideExists = [&] { return QFileInfo(aside.filePath()).exists() || QFileInfo(aside.filePath()).isSymLink(); };
        const auto windowShown = [&] { return databaseMade(); };
        EXPECT_TRUE(keepsRunning(c.setAside ? std::function<bool()>(asideExists) : windowShown));
        if (c.setAside) {
            EXPECT_TRUE(asideExists());
        }
    }
}

TEST_F(ProgramStartTest, ABadConfigurationFileIsShownAndNothingIsOpened) {
    const QString config = home.filePath("config.json");
    writeTestFile(config, R"({"noSuchSetting": "x"})");
    extraEnvironment.insert("TAVROSEL_CONFIG", config);
    // Its message waits for the user; the program neither aborts nor opens the shop's data.
    EXPECT_TRUE(keepsRunning([&] { return standardError.contains("Tavrosel cannot start"); }));
    EXPECT_TRUE(standardError.contains("Unknown or non-text configuration setting: noSuchSetting"));
    EXPECT_FALSE(standardError.contains("terminate"));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("Documents/seamdesk.sqlite")));
}

TEST_F(ProgramStartTest, DatabaseCopiesACrashLeftAreRemovedAtTheNextStart) {
    const QString work = appData() + "/tavrosel_backup_work";
    writeTestFile(work + "/restore_download_a1B2c3.sqlite", QByteArray(31 * 1024, 'd'));
    writeTestFile(work + "/restore_download_a1B2c3.sqlite-journal");
    writeTestFile(work + "/backup_copy_Zz9yX8.sqlite");
    writeTestFile(work + "/notes.txt");
    const auto leftovers = [&] { return QDir(work).entryList(QDir::Files); };

    EXPECT_TRUE(keepsRunning([&] { return leftovers() == QStringList{"notes.txt"}; }));

    EXPECT_EQ(leftovers(), QStringList{"notes.txt"});
}

TEST_F(ProgramStartTest, ASecondStartOnTheSameDataShowsTheRunningCopyAndWritesNothing) {
    const std::unique_ptr<QProcess> first = start();
    ASSERT_TRUE(runsUntil(*first, [&] { return databaseMade(); }));
    // The first copy answers once its window is up; from then on it writes nothing by itself.
    ASSERT_TRUE(endsShowingTheRunningCopy()) << standardError.toStdString();
    const QStringList before = dataEntries();

    EXPECT_TRUE(endsShowingTheRunningCopy()) << standardError.toStdString();

    EXPECT_EQ(dataEntries(), before);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(ProgramStartTest, AStartTheRunningCopyDoesNotAnswerSaysTavroselIsAlreadyOpenAndWritesNothing) {
    const std::unique_ptr<QProcess> first = start();
    ASSERT_TRUE(runsUntil(*first, [&] { return databaseMade(); }));
    // Stopped, as a copy that hangs is.
    ASSERT_EQ(::kill(pid_t(first->processId()), SIGSTOP), 0);
    const QStringList before = dataEntries();

    const std::unique_ptr<QProcess> second = start();
    // Its message waits for the user.
    EXPECT_TRUE(runsUntil(*second, [&] { return standardError.contains("Tavrosel is already open"); }));

    EXPECT_TRUE(standardError.contains("Tavrosel is already open")) << standardError.toStdString();
    EXPECT_EQ(dataEntries(), before);
    ::kill(pid_t(first->processId()), SIGCONT);
}

TEST_F(ProgramStartTest, ACopyThatWasKilledDoesNotKeepTheNextFromStarting) {
    const std::unique_ptr<QProcess> killed = start();
    ASSERT_TRUE(runsUntil(*killed, [&] { return databaseMade(); }));
    killed->kill();
    killed->waitForFinished();
    const QString lock = appData() + "/tavrosel.lock";
    ASSERT_TRUE(QFileInfo::exists(lock));

    const std::unique_ptr<QProcess> next = start();
    // The lock names the process that holds it.
    const auto holdsTheLock = [&] {
        QFile file(lock);
        return file.open(QIODevice::ReadOnly) &&
               file.readLine().trimmed() == QByteArray::number(next->processId());
    };
    ASSERT_TRUE(runsUntil(*next, holdsTheLock));
    EXPECT_TRUE(holdsTheLock());

    EXPECT_TRUE(endsShowingTheRunningCopy()) << standardError.toStdString();
    EXPECT_EQ(next->state(), QProcess::Running);
}

TEST_F(ProgramStartTest, CopiesEarlierVersionsLeftInTheTemporaryFolderAndHalfWrittenPicturesAreRemoved) {
    const QString temporary = home.filePath("tmp");
    extraEnvironment.insert("TMPDIR", temporary);
    const QString old = temporary + "/tavrosel_backup_work";
    writeTestFile(old + "/restore_download_Ab12Cd.sqlite", QByteArray(31 * 1024, 'd'));
    writeTestFile(old + "/notes.txt");
    writeTestFile(home.filePath("keep.sqlite"));
    ASSERT_TRUE(QFile::link(home.filePath("keep.sqlite"), old + "/backup_copy_Zz9yX8.sqlite"));
    const QString images = home.filePath("Documents/images");
    writeTestFile(images + "/image_1_1718000000000.jpg");
    writeTestFile(images + "/image_1_1718000000001.jpg.Ab12Cd");
    const auto leftovers = [&] {
        return QDir(old).entryList(QDir::Files | QDir::System) + QDir(images).entryList(QDir::Files);
    };
    const QStringList kept{"backup_copy_Zz9yX8.sqlite", "notes.txt", "image_1_1718000000000.jpg"};

    EXPECT_TRUE(keepsRunning([&] { return leftovers() == kept; }));

    EXPECT_EQ(leftovers(), kept);
    EXPECT_TRUE(QFileInfo::exists(home.filePath("keep.sqlite")));
}

}  // namespace
