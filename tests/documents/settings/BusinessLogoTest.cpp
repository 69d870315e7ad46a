/*
 * Checks what happens to a picked logo before it is stored: a picture is cut to its centred
 * square, scaled to 400 by 400 pixels and written as PNG or JPEG. A file that cannot be read as a
 * picture is copied as it is, so only a copy that fails raises an error. The tests create the
 * picked files themselves, store them, and examine the name, format and pixels of the results.
 */
#include "documents/DocumentTestPictures.h"

#include "documents/settings/BusinessLogo.h"
#include "platform/core/AppError.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BusinessLogoTest, StoresTheCentredSquareAt400PixelsAsPngOrJpegByThePickedExtension) {
    TempAppPaths paths;
    // The picked name decides the stored format, not the file's contents: .png in either case
    // gives PNG, and everything else gives JPEG, including the PNG data saved as "logo" without an
    // extension. The 100 by 100 picture shows that small ones are enlarged.
    const struct {
        const char* picked;
        const char* format;  // how the picked file is written
        QSize size;
        const char* storedExtension;
        QByteArray storedFormat;
    } cases[] = {
        {"photo.jpg", "JPEG", {1200, 800}, ".jpg", "jpeg"}, {"logo.PNG", "PNG", {300, 500}, ".png", "png"},
        {"logo.jpeg", "JPEG", {100, 100}, ".jpg", "jpeg"},  {"logo.webp", "WEBP", {640, 480}, ".jpg", "jpeg"},
        {"logo", "PNG", {800, 600}, ".jpg", "jpeg"},
    };
    for (const auto& testCase : cases) {
        const QString picked =
            writePlainPicture(paths.root() + "/picked/" + testCase.picked, testCase.size, testCase.format);
        const QString stored = storeBusinessLogo(picked);
        const QFileInfo info(stored);
        EXPECT_EQ(info.absolutePath(), paths.documents() + "/invoice_logos") << testCase.picked;
        EXPECT_TRUE(info.fileName().startsWith("invoice_logo_")) << testCase.picked;
        EXPECT_TRUE(info.fileName().endsWith(testCase.storedExtension)) << testCase.picked;
        QImageReader reader(stored);
        // The format is checked apart from the extension, since a file could carry the right name
        // and still hold other data.
        EXPECT_EQ(reader.format(), testCase.storedFormat) << testCase.picked;
        EXPECT_EQ(reader.size(), QSize(400, 400)) << testCase.picked;
    }
}

TEST(BusinessLogoTest, TheWideSidesOfAPhotoAreCutAwayAndSeeThroughPartsOfAJpegTurnWhite) {
    TempAppPaths paths;
    // 1200 by 800: red bands of 200 on the left and right, green in the centred 800 square.
    QImage photo(1200, 800, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // The unnamed painter is destroyed at the end of this statement, so painting is finished
    // before the image is saved.
    QPainter(&photo).fillRect(200, 0, 800, 800, Qt::green);
    photo.save(paths.root() + "/photo.jpg", "JPEG", 100);
    const QImage logo(storeBusinessLogo(paths.root() + "/photo.jpg"));
    // Squeezing the whole photo into the square would leave red bands about 200 / 3 = 66 pixels
    // wide at the sides, and these corners would be red. The limits are loose because JPEG changes
    // colours slightly.
    for (const QPoint corner : {QPoint(2, 2), QPoint(397, 2), QPoint(2, 397), QPoint(397, 397)}) {
        EXPECT_GT(logo.pixelColor(corner).green(), 200) << corner.x() << "," << corner.y();
        EXPECT_LT(logo.pixelColor(corner).red(), 60) << corner.x() << "," << corner.y();
    }

    // JPEG has no transparency, so a clear picture that will be stored as one has to be laid on
    // white first.
    QImage clear(400, 400, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.save(paths.root() + "/clear.webp", "WEBP");
    EXPECT_EQ(QImage(storeBusinessLogo(paths.root() + "/clear.webp")).pixelColor(200, 200),
              QColor(Qt::white));
}

TEST(BusinessLogoTest, AFileThatIsNoPictureIsCopiedUnchangedUnderItsOwnExtension) {
    TempAppPaths paths;
    const QString notes = paths.root() + "/notes.txt";
    writeTestFile(notes, "Kedai Jahit Siti\n");
    const QString stored = storeBusinessLogo(notes);
    EXPECT_TRUE(QFileInfo(stored).fileName().endsWith(".txt"));
    // An equal copy means the text went through no image conversion.
    EXPECT_EQ(bytesOf(stored), bytesOf(notes));

    writeTestFile(paths.root() + "/README", "plain");
    // A name without an extension gets .jpg even when the contents are no picture.
    EXPECT_TRUE(storeBusinessLogo(paths.root() + "/README").endsWith(".jpg"));
}

TEST(BusinessLogoTest, OnlyAFailingCopyFails) {
    TempAppPaths paths;
    // A missing file can be neither decoded nor copied, so here the fallback fails as well and the
    // caller gets an AppError.
    EXPECT_THROW(storeBusinessLogo(paths.root() + "/missing.png"), AppError);
}

}  // namespace
