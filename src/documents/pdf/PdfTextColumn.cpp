/*
 * Keeps styled texts and gaps in order and stacks them downwards in one of two ways. draw() places
 * the column at a given spot and leaves the cursor alone, for callers that reserved the room with
 * height(). drawFlowing() starts at the cursor, moves it along and turns pages between wrapped
 * lines.
 */
#include "documents/pdf/PdfTextColumn.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfText.h"
#include "documents/pdf/PdfTextLines.h"

#include <algorithm>

void PdfTextColumn::addLine(const QString& text, const QFont& font, const QColor& colour) {
    lines_.push_back({text, font, colour});
}

void PdfTextColumn::addGap(double height) {
    // The flag marks the entry as a gap, since its empty text alone could also be a line of text.
    lines_.push_back({QString(), QFont(), Qt::black, height, true});
}

double PdfTextColumn::lineHeight(const PdfDocument& document, const Line& line, double width) const {
    // Both height() and draw() measure through here, so the reserved height matches what is drawn
    // at the same width.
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

void PdfTextColumn::drawFlowing(PdfDocument& document, double left, double width) const {
    QPainter& painter = document.painter();
    for (const Line& line : lines_) {
        // With 5 pt left, a 12 pt gap takes only those 5, and the next line then starts at the
        // very top of the new page.
        if (line.isGap) {
            // A gap at the foot of a page is not carried over to the next one.
            document.advance(std::min(line.gap, document.remainingHeight()));
            continue;
        }
        const PdfTextLines text(document, line.text, line.font, width);
        painter.save();
        painter.setPen(line.colour);
        for (int i = 0; i < text.count(); ++i) {
            // Room is asked for each wrapped line, so a long text may break across pages but a
            // line is not cut in two.
            document.ensureRoom(text.lineHeight(i));
            text.drawLine(painter, i, left, document.cursorY());
            document.advance(text.lineHeight(i));
        }
        painter.restore();
    }
}
