#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <gtest/gtest.h>

// Writes a picture for a test: its left half red and right half blue, so a test can tell how it was
// turned or cut. `recorded` is the orientation written into a JPEG's EXIF data.
inline void writeTestPicture(const QString& path, QSize size, const char* format = "png",
                             QImageIOHandler::Transformations recorded = QImageIOHandler::TransformationNone) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x) {
            image.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    QImageWriter writer(path, format);
    writer.setTransformation(recorded);
    ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
}

// Whether the pixel is clearly red or clearly blue, as JPEG leaves it.
inline bool isReddish(QRgb pixel) { return qRed(pixel) > 200 && qBlue(pixel) < 80; }
inline bool isBluish(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 80; }

// How much more memory the process held at its peak, from the kernel's own count, than when the
// watch began (the kernel's peak is reset then). Other tests of the same process do not count.
class PeakMemoryGrowth {
public:
    PeakMemoryGrowth();
    qint64 bytes() const;

private:
    qint64 start_;
};

// A valid black-and-white PNG whose pixels, once decoded for showing (4 bytes each), would take far
// more memory than any picture the program accepts, while the file itself stays small.
void writeHugePng(const QString& path, int width, int height);
