/*
 * Measures and draws wrapped text by building the same line layout for both, so a height measured
 * for a width holds when drawn at that width.
 */
#include "documents/pdf/PdfText.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfTextLines.h"

double wrappedTextHeight(const PdfDocument& document, const QString& text, const QFont& font, double width) {
    return PdfTextLines(document, text, font, width).height();
}

void drawWrappedText(PdfDocument& document, const QRectF& rect, const QString& text, const QFont& font,
                     Qt::Alignment alignment, const QColor& colour) {
    // Only the rectangle's left, top and width count; text taller than the rectangle runs on below
    // it.
    const PdfTextLines lines(document, text, font, rect.width(), alignment);
    QPainter& painter = document.painter();
    painter.save();
    painter.setPen(colour);
    lines.draw(painter, rect.left(), rect.top());
    painter.restore();
}

void addParagraph(PdfDocument& document, const QString& text, const QFont& font, Qt::Alignment alignment,
                  const QColor& colour) {
    const double width = document.contentWidth();
    const double height = wrappedTextHeight(document, text, font, width);
    // The paragraph moves to the next page as a whole, and the cursor is read for drawing only
    // after that.
    document.ensureRoom(height);
    drawWrappedText(document, QRectF(0, document.cursorY(), width, height), text, font, alignment, colour);
    document.advance(height);
}
