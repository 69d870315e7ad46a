#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

// The small pill that names an image's type: the trimmed type, or "design" when it is empty, in a
// small semi-bold type on a tinted background. Painted by the tiles that show it.
class ImageTypeChip {
public:
    static QString text(const QString& type);
    // Paints the chip with its top-left corner at `at`; returns its width.
    static int paint(QPainter& painter, QPoint at, const QString& type, const QFont& base);
    static int height(const QFont& base);

private:
    static QFont chipFont(const QFont& base);
};
