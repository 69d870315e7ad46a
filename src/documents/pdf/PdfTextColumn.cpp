#include "documents/pdf/PdfTextColumn.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfText.h"

void PdfTextColumn::addLine(const QString& text, const QFont& font, const QColor& colour) {
    lines_.push_back({text, font, colour});
}

void PdfTextColumn::addGap(double height) {
    lines_.push_back({QString(), QFont(), Qt::black, height, true});
}

double PdfTextColumn::lineHeight(const PdfDocument& document, const Line& line, double width) const {
    return line.isGap ? line.gap : wrappedTextHeight(document, line.text, line.font, width);
}

double PdfTextColumn::height(const PdfDocument& document, double width) const {
    double total = 0;
    for (const Line& line : lines_) {
        total += lineHeight(document, line, width);
    }
    return total;
}

void PdfTextColumn::draw(PdfDocument& document, double left, double top, double width,
                         Qt::Alignment alignment) const {
    double y = top;
    for (const Line& line : lines_) {
        const double height = lineHeight(document, line, width);
        if (!line.isGap) {
            drawWrappedText(document, QRectF(left, y, width, height), line.text, line.font, alignment,
                            line.colour);
        }
        y += height;
    }
}
