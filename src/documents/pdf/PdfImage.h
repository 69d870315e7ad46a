#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class PdfDocument;

// A stored picture (a logo, a payment QR code) for a document: the path trimmed; none when the path is
// blank or the file is missing, empty, unreadable or not a picture. Never throws.
std::optional<QImage> loadPdfImageFromFile(const QString& path);

// Draws the image scaled to fit inside the box without cropping, keeping its proportions, placed at
// the box's side given by the alignment (left, right or centred; always at the top).
void drawImageInBox(PdfDocument& document, const QImage& image, const QRectF& box,
                    Qt::Alignment alignment = Qt::AlignLeft);
