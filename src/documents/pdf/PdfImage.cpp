/*
 * Reads a picture into memory, giving none for whatever cannot be read, and paints pictures scaled
 * into a box on the document's page.
 */
#include "documents/pdf/PdfImage.h"

#include "documents/pdf/PdfDocument.h"

#include <QFile>
#include <QFileInfo>

std::optional<QImage> loadPdfImageFromFile(const QString& path) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || !QFileInfo(trimmed).isFile()) {
        return std::nullopt;
    }
    QFile file(trimmed);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    QImage image;
    // The picture format is recognised from the bytes, not from the ending of the file's name.
    if (bytes.isEmpty() || !image.loadFromData(bytes)) {
        return std::nullopt;
    }
    return image;
}

void drawImageInBox(PdfDocument& document, const QImage& image, const QRectF& box, Qt::Alignment alignment) {
    if (image.isNull() || box.isEmpty()) {
        return;
    }
    // A 200 x 100 image in a 120 x 120 box becomes 120 x 60, leaving the lower 60 pt empty; an
    // image smaller than the box is enlarged.
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    double x = box.left();
    if (alignment & Qt::AlignRight) {
        x = box.right() - size.width();
    } else if (alignment & Qt::AlignHCenter) {
        x = box.left() + (box.width() - size.width()) / 2;
    }
    QPainter& painter = document.painter();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(x, box.top()), size), image);
    painter.restore();
}
