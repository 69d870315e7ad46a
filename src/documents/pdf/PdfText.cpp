#include "documents/pdf/PdfText.h"

#include "documents/pdf/PdfDocument.h"

namespace {

constexpr int wrapFlags = Qt::TextWordWrap;

}  // namespace

double wrappedTextHeight(const PdfDocument& document, const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics = document.metrics(font);
    if (text.isEmpty()) {
        return metrics.height();
    }
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), wrapFlags, text).height();
}

void drawWrappedText(PdfDocument& document, const QRectF& rect, const QString& text, const QFont& font,
                     Qt::Alignment alignment, const QColor& colour) {
    QPainter& painter = document.painter();
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, int(alignment) | int(Qt::AlignTop) | wrapFlags, text);
    painter.restore();
}

void addParagraph(PdfDocument& document, const QString& text, const QFont& font, Qt::Alignment alignment,
                  const QColor& colour) {
    const double width = document.contentWidth();
    const double height = wrappedTextHeight(document, text, font, width);
    document.ensureRoom(height);
    drawWrappedText(document, QRectF(0, document.cursorY(), width, height), text, font, alignment, colour);
    document.advance(height);
}
