#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class PdfDocument;
class QPainter;

// One text laid out in lines within a width, measured for the writer: wrapped at word boundaries, a
// word wider than the width broken where it must be, explicit line breaks kept, emoji as the PDF
// fonts can print them (pdfPrintableText). The same layout gives the heights and draws, so what was
// measured is what is drawn.
class PdfTextLines {
public:
    PdfTextLines(const PdfDocument& document, const QString& text, const QFont& font, double width,
                 Qt::Alignment alignment = Qt::AlignLeft);
    PdfTextLines(const PdfTextLines&) = delete;
    PdfTextLines& operator=(const PdfTextLines&) = delete;

    int count() const { return layout_.lineCount(); }
    double lineHeight(int line) const;
    double height() const;

    // Draws one line with its top at top, aligned within the width from left; in the painter's pen.
    void drawLine(QPainter& painter, int line, double left, double top) const;
    // Draws every line from the top-left corner.
    void draw(QPainter& painter, double left, double top) const;

private:
    QTextLayout layout_;
};
