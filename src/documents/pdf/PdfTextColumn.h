#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class PdfDocument;

// Lines of text stacked in a column, each with its own font and colour, with gaps between them;
// measured before it is drawn, so columns can stand side by side. A line wraps within the width.
class PdfTextColumn {
public:
    void addLine(const QString& text, const QFont& font, const QColor& colour = Qt::black);
    // Space below the line added last (or at the top, before any line).
    void addGap(double height);
    bool isEmpty() const { return lines_.empty(); }

    double height(const PdfDocument& document, double width) const;
    // Draws the column from its top-left corner; each line aligned within the width.
    void draw(PdfDocument& document, double left, double top, double width,
              Qt::Alignment alignment = Qt::AlignLeft) const;
    // Draws the column at the cursor and moves the cursor below it. Where the page ends, the rest
    // continues at the top of the next page, breaking only between lines of text.
    void drawFlowing(PdfDocument& document, double left, double width) const;

private:
    struct Line {
        QString text;
        QFont font;
        QColor colour;
        double gap = 0;  // a gap carries no text
        bool isGap = false;
    };
    double lineHeight(const PdfDocument& document, const Line& line, double width) const;

    std::vector<Line> lines_;
};
