/*
 * Writes pictures and non-pictures into a temporary folder and checks what PictureDecoding makes
 * of them. The test pictures are red on the left and blue on the right, so a few pixels show
 * whether an image was turned or cropped correctly. Whole pictures come back as an optional,
 * thumbnails as an image that is null on failure, and isReadablePicture as a plain yes or no.
 */
#include "platform/PictureDecoding.h"
#include "platform/core/AppError.h"

#include "support/TestFiles.h"
#include "support/TestPictures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PictureDecodingTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
};

TEST_F(PictureDecodingTest, DecodesWholePicturesTurnedTheWayTheirCameraRecorded) {
    writeTestPicture(path("plain.png"), {400, 300});
    // Stored as 400 by 300 with a note to turn it, so a decoder that ignores the note would return
    // the wrong size.
    writeTestPicture(path("turned.jpg"), {400, 300}, "jpeg", QImageIOHandler::TransformationRotate90);
    // The reader goes by the content, not by the name.
    writeTestPicture(path("misnamed.txt"), {40, 30});

    EXPECT_EQ(PictureDecoding::decode(path("plain.png"))->size(), QSize(400, 300));
    EXPECT_EQ(PictureDecoding::decode(path("misnamed.txt"))->size(), QSize(40, 30));
    const QImage turned = *PictureDecoding::decode(path("turned.jpg"));
    ASSERT_EQ(turned.size(), QSize(300, 400));
    // Turned a quarter clockwise, the red left half is on top.
    EXPECT_TRUE(isReddish(turned.pixel(150, 20)));
    EXPECT_TRUE(isBluish(turned.pixel(150, 380)));
}

// The two failures differ for a whole picture: unreadable content is an empty result, a missing
// file an AppError. Thumbnails make no such difference and give a null image for both.
TEST_F(PictureDecodingTest, BytesThatAreNoPictureGiveNothingAndAMissingFileThrows) {
    writeTestFile(path("notes.jpg"), "these are words, not pixels");

    EXPECT_EQ(PictureDecoding::decode(path("notes.jpg")), std::nullopt);
    EXPECT_THROW(PictureDecoding::decode(path("missing.jpg")), AppError);
    EXPECT_TRUE(PictureDecoding::decodeThumbnail(path("notes.jpg"), {56, 56}).isNull());
    EXPECT_TRUE(PictureDecoding::decodeThumbnail(path("missing.jpg"), {56, 56}).isNull());
}

TEST_F(PictureDecodingTest, APictureOverTheMemoryLimitIsRefusedWithoutTakingTheMemory) {
    writeHugePng(path("huge.png"), 30000, 30000);
    // Created after the file is written, so that only the decoding is measured. At four bytes a
    // pixel, 30000 by 30000 would take 3.6 GB, far above the 200 MiB allowed below.
    const PeakMemoryGrowth memory;

    EXPECT_EQ(PictureDecoding::decode(path("huge.png")), std::nullopt);
    EXPECT_TRUE(PictureDecoding::decodeThumbnail(path("huge.png"), {56, 56}).isNull());
    EXPECT_FALSE(PictureDecoding::isReadablePicture(path("huge.png")));
    EXPECT_LT(memory.bytes(), 200LL * 1024 * 1024);
}

TEST_F(PictureDecodingTest, ThumbnailsFillTheirSizeUprightAndCroppedAboutTheCentre) {
    writeTestPicture(path("wide.jpg"), {4000, 3000}, "jpeg");
    writeTestPicture(path("turned.jpg"), {4000, 3000}, "jpeg", QImageIOHandler::TransformationRotate90);
    writeTestPicture(path("tiny.png"), {8, 4});

    // A square tile keeps the middle 3000 by 3000 of the picture, columns 500 to 3500. The colours
    // meet at column 2000, the middle of the tile, so 5 is red and 50 is blue.
    const QImage wide = PictureDecoding::decodeThumbnail(path("wide.jpg"), {56, 56});
    ASSERT_EQ(wide.size(), QSize(56, 56));
    EXPECT_TRUE(isReddish(wide.pixel(5, 28)));
    EXPECT_TRUE(isBluish(wide.pixel(50, 28)));

    // Upright, the picture is 3000 by 4000, and a tile of 100 by 50 keeps rows 1250 to 2750. The
    // colours meet at row 2000, which is row 25 of the tile. Cropping before turning would put
    // them side by side.
    const QImage turned = PictureDecoding::decodeThumbnail(path("turned.jpg"), {100, 50});
    ASSERT_EQ(turned.size(), QSize(100, 50));
    EXPECT_TRUE(isReddish(turned.pixel(50, 5)));
    EXPECT_TRUE(isBluish(turned.pixel(50, 45)));

    // A picture smaller than the tile is enlarged to fill it.
    EXPECT_EQ(PictureDecoding::decodeThumbnail(path("tiny.png"), {56, 56}).size(), QSize(56, 56));
}

TEST_F(PictureDecodingTest, EveryAcceptedFormatIsReadByItsContentWhateverTheName) {
    // The smallest GIF: one black pixel (Qt writes no GIF).
    static const char gif[] =
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00"
        "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    // The GIF holds zero bytes, so its length comes from the array, less the terminator.
    writeTestFile(path("gif.dat"), QByteArray(gif, sizeof gif - 1));
    // The .dat ending gives no hint of the format, so only the content can lead to the right
    // reader.
    for (const char* format : {"jpeg", "png", "webp", "bmp"}) {
        writeTestPicture(path(format) + ".dat", {40, 30}, format);
    }

    for (const char* name : {"jpeg.dat", "png.dat", "webp.dat", "bmp.dat"}) {
        SCOPED_TRACE(name);
        const std::optional<QImage> picture = PictureDecoding::decode(path(name));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), QSize(40, 30));
        EXPECT_TRUE(PictureDecoding::isReadablePicture(path(name)));
    }
    EXPECT_EQ(PictureDecoding::decode(path("gif.dat"))->size(), QSize(1, 1));
}

TEST_F(PictureDecodingTest, AnSvgNamedAsAPhotoIsRefusedUndrawn) {
    writeTestFile(path("img_20240501_101010.jpg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4000\" height=\"3000\">"
                  "<rect width=\"4000\" height=\"3000\" fill=\"red\"/></svg>");
    // Qt reads PPM without a plugin, so a refusal shows that the decoder limits the formats
    // itself.
    writeTestPicture(path("tiny.ppm"), {4, 4}, "ppm");

    for (const char* name : {"img_20240501_101010.jpg", "tiny.ppm"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PictureDecoding::decode(path(name)), std::nullopt);
        EXPECT_TRUE(PictureDecoding::decodeThumbnail(path(name), {56, 56}).isNull());
        EXPECT_FALSE(PictureDecoding::isReadablePicture(path(name)));
    }
}

TEST_F(PictureDecodingTest, OnlyAReadablePictureCountsAsOne) {
    writeTestPicture(path("shop.png"), {40, 30});
    writeTestFile(path("notes.jpg"), "words");
    // A folder with a picture's ending exists as a path but holds no picture.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));

    EXPECT_TRUE(PictureDecoding::isReadablePicture(path("shop.png")));
    // The empty name resolves to the temporary folder itself. The missing file gives false here,
    // where decode would throw.
    for (const char* name : {"notes.jpg", "missing.png", "folder.png", ""}) {
        EXPECT_FALSE(PictureDecoding::isReadablePicture(path(name))) << name;
    }
    // A null path does not even name a folder and must be answered with false as well.
    EXPECT_FALSE(PictureDecoding::isReadablePicture(QString()));
}

}  // namespace
