#pragma once

#include "documents/settings/BankPaymentQr.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>

// Pictures a user might pick, written as files for the tests of the invoice settings and documents.

// A photo-like picture (grey, not white) with each text drawn as a QR code side by side.
inline QString writeQrPicture(const QString& path, const QStringList& texts) {
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(420 * int(texts.size()) + 40, 460, QImage::Format_RGB32);
    picture.fill(QColor(200, 200, 200));
    QPainter painter(&picture);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        painter.drawImage(QRect(40 + 420 * int(i), 40, 360, 360), renderQrImage(texts[i]));
    }
    painter.end();
    picture.save(path);
    return path;
}

// A picture of the given size and format without any code in it: a colour sweep.
inline QString writePlainPicture(const QString& path, QSize size, const char* format = nullptr) {
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            picture.setPixelColor(x, y, QColor(x * 255 / size.width(), y * 255 / size.height(), 128));
        }
    }
    picture.save(path, format);
    return path;
}
