/*
 * Follows a payment QR from a picked picture to the stored one: the code in the picture is
 * decoded, its text is drawn as a new QR, and that image is saved in the app's invoice_qr folder.
 * The tests write their own QR pictures, store them and decode the results again. Size and pixel
 * format are checked too, as are the separate errors for a picture without a code and for a file
 * that is no picture.
 */
#include "documents/DocumentTestPictures.h"

#include "documents/settings/BankPaymentQr.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Bit depth and colour type from a PNG file's header.
std::pair<int, int> pngDepthAndColourType(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {0, 0};
    }
    // A PNG starts with an 8-byte signature, then chunk length, chunk type, width and height at 4
    // bytes each. That makes 24, so bytes 24 and 25 hold the depth and colour type. A shorter file
    // gives {0, 0}, which cannot equal the expected pair.
    const QByteArray header = file.read(26);
    return header.size() < 26 ? std::pair{0, 0} : std::pair{int(header[24]), int(header[25])};
}

TEST(BankPaymentQrTest, StoresTheDecodedTextAsAFreshByteModeQrOfTheExpectedSize) {
    TempAppPaths paths;
    // The sides fit 8 pixels per module with a border of four modules all round: version 1 gives
    // (21 + 4 + 4) * 8 = 232, version 2 (25 + 8) * 8 = 264, and version 3, with 29 modules, 296.
    const struct {
        QString text;
        int side;
    } cases[] = {
        {"Kedai-QR1", 232},                                 // 9 bytes: version 1 (21 modules)
        {"duitnow-test-payload", 264},                      // 20 bytes: version 2 (25 modules)
        {"ABCDEFGHIJKLMNOPQRST", 264},                      // in alphanumeric mode this would fit version 1
        {"Bayar ke Kedai Jahit Siti — terima kasih", 296},  // UTF-8, 42 bytes: version 3
    };
    for (const auto& testCase : cases) {
        const QString picked = writeQrPicture(paths.root() + "/picked/photo.png", {testCase.text});
        const QString stored = storeBankPaymentQr(picked);

        EXPECT_EQ(QFileInfo(stored).absolutePath(), paths.documents() + "/invoice_qr");
        EXPECT_TRUE(QFileInfo(stored).fileName().contains(QRegularExpression("^bank_qr_[0-9]+\\.png$")));
        const QImage image(stored);
        EXPECT_EQ(image.size(), QSize(testCase.side, testCase.side)) << testCase.text.toStdString();
        EXPECT_EQ(pngDepthAndColourType(stored), std::pair(8, 2)) << "8-bit RGB";
        // The corner lies in the border around the code, so it must be white.
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(decodeQrFromImageFile(stored), testCase.text);
    }
}

TEST(BankPaymentQrTest, EachStoredQrGetsItsOwnFileAndEarlierOnesStay) {
    TempAppPaths paths;
    const QString picked = writeQrPicture(paths.root() + "/photo.png", {"duitnow-test-payload"});
    const QString first = storeBankPaymentQr(picked);
    // The same picture is stored twice in direct succession, so the numbers in the file names must
    // differ even without time between the calls.
    const QString second = storeBankPaymentQr(picked);
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
}

TEST(BankPaymentQrTest, ReadsTheFirstCodeWithTextAndSkipsBlankOnes) {
    TempAppPaths paths;
    // The first code holds only spaces and is passed over; the second is returned trimmed. A
    // picture with nothing but blank codes counts as having none.
    EXPECT_EQ(decodeQrFromImageFile(writeQrPicture(paths.root() + "/two.png", {"   ", "  pay-me  "})),
              "pay-me");
    EXPECT_EQ(decodeQrFromImageFile(writeQrPicture(paths.root() + "/blank.png", {"   "})), std::nullopt);
}

TEST(BankPaymentQrTest, APictureWithoutACodeAndAFileThatIsNoPictureFailDifferently) {
    TempAppPaths paths;
    const QString plain = writePlainPicture(paths.root() + "/plain.jpg", QSize(300, 200));
    EXPECT_THROW(storeBankPaymentQr(plain), QrNotFoundException);
    const QString notes = paths.root() + "/notes.txt";
    writeTestFile(notes, "not a picture");
    try {
        storeBankPaymentQr(notes);
        ADD_FAILURE() << "a text file was read as a picture";
    } catch (const QrNotFoundException&) {
        ADD_FAILURE() << "a file that is no picture counts as a picture without a code";
    } catch (const AppError&) {
    }
    // Neither failure may leave a file behind.
    EXPECT_TRUE(QDir(paths.documents() + "/invoice_qr").isEmpty());
}

}  // namespace
