/*
 * Reads the text of a QR code out of a picture and draws that text as a new QR image to be stored.
 * storeBankPaymentQr() chains the steps: decode, render, store. Nothing is written until a text
 * has been found, so a picture without one leaves no file behind.
 */
#include "documents/settings/BankPaymentQr.h"

#include "documents/settings/StoredImageFiles.h"
#include "platform/core/ProgramFiles.h"

#include <QImageReader>

// Texts of read codes as UTF-8.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#include <qrcodegen.hpp>

#include <cstdint>
#include <vector>

namespace {

constexpr int pixelsPerModule = 8;
constexpr int quietZoneModules = 4;

QImage readPicture(const QString& path) {
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        throw AppError(QStringLiteral("Cannot read the picture: %1").arg(reader.errorString()));
    }
    return picture;
}

}  // namespace

std::optional<QString> decodeQrFromImageFile(const QString& path) {
    const QImage grey = readPicture(path).convertToFormat(QImage::Format_Grayscale8);
    // The view only points into the pixels of `grey`, which must stay alive while it is read. Qt
    // pads each row to a multiple of 4 bytes, so the row length is passed along: a picture 101
    // wide has rows of 104 bytes.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    for (const ZXing::Result& code : ZXing::ReadBarcodes(view, hints)) {
        const QString text = QString::fromStdString(code.text()).trimmed();
        if (code.isValid() && !text.isEmpty()) {
            return text;
        }
    }
    return std::nullopt;
}

QImage renderQrImage(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::vector<std::uint8_t> bytes(utf8.begin(), utf8.end());
    // Level M exactly: the encoder may not raise it when room is left over.
    const qrcodegen::QrCode code = qrcodegen::QrCode::encodeSegments(
        {qrcodegen::QrSegment::makeBytes(bytes)}, qrcodegen::QrCode::Ecc::MEDIUM,
        qrcodegen::QrCode::MIN_VERSION, qrcodegen::QrCode::MAX_VERSION, -1, false);
    // The smallest code has 21 modules, so its side is 21 + 8 = 29 modules, or 232 pixels after
    // scaling.
    const int side = code.getSize() + 2 * quietZoneModules;
    QImage modules(side, side, QImage::Format_RGB888);
    modules.fill(Qt::white);
    for (int row = 0; row < code.getSize(); ++row) {
        for (int column = 0; column < code.getSize(); ++column) {
            if (code.getModule(column, row)) {
                modules.setPixelColor(column + quietZoneModules, row + quietZoneModules, Qt::black);
            }
        }
    }
    // Each module becomes a square of whole pixels.
    return modules.scaled(side * pixelsPerModule, side * pixelsPerModule, Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

QString storeBankPaymentQr(const QString& pickedPath) {
    const std::optional<QString> text = decodeQrFromImageFile(pickedPath);
    if (!text) {
        throw QrNotFoundException();
    }
    return storeNewImage(ProgramFiles::invoiceQrFolder(), QStringLiteral("bank_qr_"), QStringLiteral(".png"),
                         renderQrImage(*text), "PNG");
}
