#pragma once

#include "platform/core/AppError.h"

#include <QImage>
#include <QString>

#include <optional>

// The payment QR of the invoice settings is never kept as picked: its text is read out of the picture
// and a clean QR image is drawn from that text.

// The picked picture holds no QR code with text.
class QrNotFoundException : public AppError {
public:
    QrNotFoundException() : AppError(QStringLiteral("No QR code found in the picture")) {}
};

// The text of the first QR code in the picture whose text is not blank (trimmed); none when no code
// gives text. Throws AppError when the file is no readable picture.
std::optional<QString> decodeQrFromImageFile(const QString& path);

// The text as a QR code in byte mode over its UTF-8 bytes, error correction level M, the smallest
// version that holds it: 8 pixels per module and a quiet zone of 4 modules, black on white RGB.
QImage renderQrImage(const QString& text);

// Reads the picked picture's QR text and stores it drawn anew as a PNG in the payment QR folder;
// returns the new file's path. Throws QrNotFoundException when the picture yields no text, AppError
// (or what the encoder throws) on any other failure. Earlier QR files are left alone.
QString storeBankPaymentQr(const QString& pickedPath);
