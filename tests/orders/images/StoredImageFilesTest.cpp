/*
 * Checks how pictures become files in the images folder. A picked file is copied as it is to img_
 * and the time in milliseconds, while an edit is encoded as a JPEG under image_, its row's id and
 * a time. When a name is taken, both move on to the next millisecond, and a failed write throws
 * AppError and leaves no file. A write cut off by a kill cannot tidy up after itself, so its
 * leftover has a name the folder knows as unfinished, and removeInterruptedWrites deletes it.
 */
#include "orders/images/EditedImageFile.h"
#include "orders/images/PickedImageStore.h"
#include "platform/core/AppError.h"
#include "platform/core/InterruptedWrites.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/StampedFile.h"

#include "support/FakeClock.h"
#include "support/FileSizeLimit.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty. The tests compare with contents that are not empty,
// so a missing file fails them.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class StoredImageFilesTest : public ::testing::Test {
protected:
    // The clock stands still unless moved, so the time in a stored name is known: the first pick
    // of a test asks for img_1710469800123.
    void SetUp() override { clock.setNow(QDateTime::fromMSecsSinceEpoch(1710469800123)); }

    // Gives the path without making the folder, since one test needs to see it being created.
    QString images() const { return QDir(paths.documents()).filePath(QStringLiteral("images")); }
    QString picked(const char* name) const { return pickedFolder.filePath(QString::fromLatin1(name)); }

    TempAppPaths paths;
    FakeClock clock;
    QTemporaryDir pickedFolder;
};

// The last dot decides, so archive.tar.Png gives .Png. A dot at the start does not begin an
// extension, which leaves .hidden with the fallback, while a dot at the end is kept as a lone dot.
TEST(PickedImageExtension, KeepsTheLastExtensionAsWrittenOrFallsBackToJpg) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"IMG_2041.JPEG", ".JPEG"}, {"photo.jpg", ".jpg"}, {"archive.tar.Png", ".Png"},
        {"scan", ".jpg"},           {".hidden", ".jpg"},   {"odd.", "."},
    };
    for (const auto& [name, extension] : cases) {
        EXPECT_EQ(pickedImageExtension(QString::fromLatin1(name)), QString::fromLatin1(extension)) << name;
    }
}

TEST_F(StoredImageFilesTest, StoresAByteForByteCopyInANewImagesFolderAndLeavesThePickedFile) {
    const char raw[] = "\xFF\xD8 not decoded on the way in \x00\x01";
    // The length is passed because the text holds a zero byte, at which a plain C string would
    // end; the 1 taken off is the closing terminator.
    const QByteArray bytes(raw, sizeof(raw) - 1);
    writeTestFile(picked("IMG_2041.JPEG"), bytes);
    ASSERT_FALSE(QFileInfo::exists(images()));

    const QString stored = storePickedImage(picked("IMG_2041.JPEG"));

    EXPECT_EQ(stored, QDir::toNativeSeparators(QDir(images()).filePath(QStringLiteral("img_1710469800123.JPEG"))));
    EXPECT_EQ(contents(stored), bytes);
    EXPECT_EQ(contents(picked("IMG_2041.JPEG")), bytes);
}

// The clock does not move between the picks, so both ask for 1710469800123 and the second has to
// settle for 1710469800124.
TEST_F(StoredImageFilesTest, TwoPicksWithinOneMillisecondNeverOverwriteEachOther) {
    writeTestFile(picked("a.jpg"), "first");
    writeTestFile(picked("b.jpg"), "second");

    const QString first = storePickedImage(picked("a.jpg"));
    const QString second = storePickedImage(picked("b.jpg"));

    EXPECT_TRUE(first.endsWith(QStringLiteral("img_1710469800123.jpg")));
    EXPECT_TRUE(second.endsWith(QStringLiteral("img_1710469800124.jpg")));
    EXPECT_EQ(contents(first), "first");
    EXPECT_EQ(contents(second), "second");
}

TEST_F(StoredImageFilesTest, ALinkPlantedAtTheNameIsNeitherFollowedNorReplaced) {
    writeTestFile(picked("a.jpg"), "picked");
    const QString victim = pickedFolder.filePath(QStringLiteral("victim.txt"));
    writeTestFile(victim, "keep me");
    // The folder is made by hand so that the links are in place before the copy. One link leads to
    // a real file and the other to nothing, which an existence check that follows links would
    // report as a free name. Both names count as taken, so the copy gets 1710469800125.
    ASSERT_TRUE(QDir().mkpath(images()));
    ASSERT_TRUE(QFile::link(victim, QDir(images()).filePath(QStringLiteral("img_1710469800123.jpg"))));
    ASSERT_TRUE(QFile::link(picked("nowhere"), QDir(images()).filePath(QStringLiteral("img_1710469800124.jpg"))));

    const QString stored = storePickedImage(picked("a.jpg"));

    EXPECT_TRUE(stored.endsWith(QStringLiteral("img_1710469800125.jpg")));
    EXPECT_EQ(contents(victim), "keep me");
    // Writing through the second link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(picked("nowhere")));
}

TEST_F(StoredImageFilesTest, AFailedCopyThrowsAndLeavesNoFileBehind) {
    EXPECT_THROW(storePickedImage(picked("missing.jpg")), AppError);
    writeTestFile(picked("big.jpg"), QByteArray(64 * 1024, 'x'));
    {
        // The limit lies far below the 64 KiB source, so the copy starts and then fails partway.
        // The block ends the limit before the folder is looked at.
        const FileSizeLimit limit(512);
        EXPECT_THROW(storePickedImage(picked("big.jpg")), AppError);
        EXPECT_THROW(saveEditedImage(QImage(400, 300, QImage::Format_RGB32), 7, 1710469800123), AppError);
    }
    EXPECT_TRUE(QDir(images()).isEmpty());
}

// Runs the write in a child process that the system kills once a file passes `bytes`, as a kill in
// the middle of a write would; true when it was killed so.
bool killedWhileWriting(rlim_t bytes, const std::function<void()>& write) {
    // The limits and the signal setting below apply to the child alone, while the files it writes
    // stay on disk for the parent to inspect.
    const pid_t child = fork();
    if (child == 0) {
        // The default action of SIGXFSZ also dumps core; a limit of zero keeps that file from
        // being written.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // Were the signal ignored, a setting a child inherits, the write would fail with an error
        // instead of killing the process.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        // An exception must not travel on into the test runner's copy in the child. It ends in a
        // normal exit instead, which the parent reports as false.
        try {
            write();
        } catch (...) {
        }
        // Skips destructors and exit handlers, which would otherwise delete the temporary folders
        // the parent still uses.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

TEST_F(StoredImageFilesTest, AnEditKilledHalfwayLeavesNoPictureUnderALastingNameAndTheNextStartRemovesIt) {
    const QString earlier =
        QFileInfo(saveEditedImage(QImage(40, 30, QImage::Format_RGB32), 1, 1710469800000)).fileName();
    QImage edited(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < edited.height(); ++y) {
        for (int x = 0; x < edited.width(); ++x) {
            // A busy pattern compresses badly, so the JPEG grows past the 64 KiB limit; a plain
            // picture of this size could be finished before reaching it.
            edited.setPixel(x, y, qRgb((x * 7) ^ y, (y * 13) ^ x, x * y));
        }
    }

    ASSERT_TRUE(killedWhileWriting(64 * 1024, [&] { saveEditedImage(edited, 1, 1710469800123); }));

    QStringList lasting;
    QStringList unfinished;
    for (const QString& name : QDir(images()).entryList(QDir::Files)) {
        (ProgramFiles::imagesFolder().isProgramFileName(name) ? lasting : unfinished) << name;
    }
    // The finished picture from before is the one lasting name, so the cut-off edit never appeared
    // under a name that looks complete.
    EXPECT_EQ(lasting, QStringList{earlier});
    ASSERT_EQ(unfinished.size(), 1);
    EXPECT_TRUE(ProgramFiles::imagesFolder().isUnfinishedFileName(unfinished[0]))
        << unfinished[0].toStdString();

    // Stands for the next start of the program: it must remove the leftover and spare the finished
    // picture.
    removeInterruptedWrites();

    EXPECT_EQ(QDir(images()).entryList(QDir::Files), QStringList{earlier});
}

TEST_F(StoredImageFilesTest, AnEditIsANewJpegInTheImagesFolderNamedByItsRow) {
    QImage edited(300, 400, QImage::Format_ARGB32);
    // JPEG has no transparency, so a transparent source shows that an edit with an alpha channel
    // is still written.
    edited.fill(Qt::transparent);

    const QString first = saveEditedImage(edited, 7, 1710469800123);
    // The same row and time again: the second edit gets 1710469800124 and the first file stays as
    // it was.
    const QString second = saveEditedImage(edited, 7, 1710469800123);

    EXPECT_EQ(first, QDir::toNativeSeparators(QDir(images()).filePath(QStringLiteral("image_7_1710469800123.jpg"))));
    EXPECT_TRUE(second.endsWith(QStringLiteral("image_7_1710469800124.jpg")));
    QImageReader reader(first);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage written = reader.read();
    EXPECT_EQ(written.size(), QSize(300, 400));
    EXPECT_FALSE(written.hasAlphaChannel());
}

}  // namespace
