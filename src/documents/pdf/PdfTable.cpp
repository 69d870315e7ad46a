/*
 * Draws rows of wrapped text cells down the page, sharing the content width among the columns by
 * weight. For each row, draw() measures every cell, takes the tallest as the row's height, asks
 * the document for that room, paints the row at the cursor and moves the cursor below it. The
 * heading is kept as the first entry of rows_, so it is measured and painted like the others.
 */
#include "documents/pdf/PdfTable.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfText.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr double cellPadding = 4;
constexpr double lineWidth = 0.5;
const QColor headingBackground(0xE0, 0xE0, 0xE0);

}  // namespace

PdfTable::PdfTable(std::vector<Column> columns, QFont font)
    : columns_(std::move(columns)), font_(std::move(font)) {
    Row heading;
    for (const Column& column : columns_) {
        heading.cells << column.heading;
    }
    heading.background = headingBackground;
    heading.bold = true;
    // The heading must stay the first row: draw() leaves it out by starting at the second one.
    rows_.push_back(std::move(heading));
}

void PdfTable::addRow(QStringList cells, std::optional<QColor> background, bool bold) {
    rows_.push_back({std::move(cells), background, bold});
}

std::vector<double> PdfTable::columnWidths(double tableWidth) const {
    const double totalWeight =
        std::accumulate(columns_.begin(), columns_.end(), 0.0,
                        [](double sum, const Column& column) { return sum + column.weight; });
    std::vector<double> widths;
    for (const Column& column : columns_) {
        // Weights are relative: 3, 1 and 1 across 500 pt give 300, 100 and 100 pt.
        widths.push_back(tableWidth * column.weight / totalWeight);
    }
    return widths;
}

QString PdfTable::cellText(const Row& row, std::size_t column) {
    // A row with fewer cells than columns gets blank cells at its end, still filled and framed;
    // cells beyond the last column are never asked for.
    return column < std::size_t(row.cells.size()) ? row.cells[qsizetype(column)] : QString();
}

QFont PdfTable::fontOf(const Row& row) const {
    QFont font = font_;
    font.setBold(row.bold);
    return font;
}

std::vector<double> PdfTable::cellTextHeights(const PdfDocument& document, const Row& row,
                                              const std::vector<double>& widths) const {
    const QFont font = fontOf(row);
    std::vector<double> heights;
    heights.reserve(widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // The text wraps within the width left between the paddings, the same width drawRow gives
        // it; a different one here could make the row too low for its text.
        heights.push_back(wrappedTextHeight(document, cellText(row, i), font, widths[i] - 2 * cellPadding));
    }
    return heights;
}

void PdfTable::drawRow(PdfDocument& document, const Row& row, const std::vector<double>& widths,
                       const std::vector<double>& textHeights, double height) const {
    QPainter& painter = document.painter();
    const QFont font = fontOf(row);
    double x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const QRectF cell(x, document.cursorY(), widths[i], height);
        // Within a cell the fill comes first and the frame last, so the text lies on the fill. A
        // neighbour's fill covers half of the shared line, and the neighbour's own frame then
        // draws it again.
        if (row.background) {
            painter.fillRect(cell, *row.background);
        }
        QRectF inner = cell.adjusted(cellPadding, cellPadding, -cellPadding, -cellPadding);
        if (verticallyCentred_) {
            // In a 32 pt row the inner height is 24 pt, so a 12 pt text moves down by 6 pt; the
            // row's tallest cell does not move.
            inner.setTop(inner.top() + (inner.height() - textHeights[i]) / 2);
        }
        drawWrappedText(document, inner, cellText(row, i), font, columns_[i].alignment);
        painter.save();
        painter.setPen(QPen(lineColour_, lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);
        painter.restore();
        x += widths[i];
    }
}

void PdfTable::draw(PdfDocument& document) const {
    const std::vector<double> widths = columnWidths(document.contentWidth());
    for (auto row = rows_.begin() + (headingRowShown_ ? 0 : 1); row != rows_.end(); ++row) {
        // Each cell is measured once: for the row's height and for centring it.
        const std::vector<double> textHeights = cellTextHeights(document, *row, widths);
        // The fold keeps the largest value: cells of 12, 24 and 12 pt make a row of 24 + 8 = 32
        // pt.
        const double height = std::accumulate(textHeights.begin(), textHeights.end(), 0.0,
                                              [](double a, double b) { return std::max(a, b); }) +
                              2 * cellPadding;
        // Comes before drawRow, which paints at wherever the cursor then stands.
        document.ensureRoom(height);
        drawRow(document, *row, widths, textHeights, height);
        document.advance(height);
    }
}
