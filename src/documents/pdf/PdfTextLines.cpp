/*
 * Breaks a text into lines once, against the document's paint device, and keeps that layout for
 * measuring and drawing. The constructor stacks the lines from y 0 downwards. Later calls read
 * those stored positions and heights and lay nothing out again.
 */
#include "documents/pdf/PdfTextLines.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfPrintableText.h"

#include <QPainter>
#include <QTextOption>

PdfTextLines::PdfTextLines(const PdfDocument& document, const QString& text, const QFont& font, double width,
                           Qt::Alignment alignment)
    : layout_(pdfPrintableText(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font, document.device()) {
    // The width is set on each line below, and the horizontal alignment works within it; vertical
    // flags are masked off.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    layout_.setTextOption(option);
    layout_.beginLayout();
    double y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_.endLayout();
}

double PdfTextLines::lineHeight(int line) const {
    return layout_.lineAt(line).height();
}

double PdfTextLines::height() const {
    double total = 0;
    for (int line = 0; line < count(); ++line) {
        total += lineHeight(line);
    }
    return total;
}

void PdfTextLines::drawLine(QPainter& painter, int line, double left, double top) const {
    const QTextLine textLine = layout_.lineAt(line);
    // QTextLine adds its own y when it draws, so that y comes off first: a line at y 24 with top
    // 100 draws from 76 and lands at 100.
    textLine.draw(&painter, QPointF(left, top - textLine.y()));
}

void PdfTextLines::draw(QPainter& painter, double left, double top) const {
    for (int line = 0; line < count(); ++line) {
        drawLine(painter, line, left, top + layout_.lineAt(line).y());
    }
}
