#include "documents/pdf/PdfTable.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfText.h"

#include <numeric>

namespace {

constexpr double cellPadding = 4;
constexpr double lineWidth = 0.5;
const QColor headingBackground(0xE0, 0xE0, 0xE0);

}  // namespace

PdfTable::PdfTable(std::vector<Column> columns, QFont font) : columns_(std::move(columns)), font_(std::move(font)) {
    Row heading;
    for (const Column& column : columns_) {
        heading.cells << column.heading;
    }
    heading.background = headingBackground;
    heading.bold = true;
    rows_.push_back(std::move(heading));
}

void PdfTable::addRow(QStringList cells, std::optional<QColor> background, bool bold) {
    rows_.push_back({std::move(cells), background, bold});
}

std::vector<double> PdfTable::columnWidths(double tableWidth) const {
    const double totalWeight = std::accumulate(columns_.begin(), columns_.end(), 0.0,
                                               [](double sum, const Column& column) { return sum + column.weight; });
    std::vector<double> widths;
    for (const Column& column : columns_) {
        widths.push_back(tableWidth * column.weight / totalWeight);
    }
    return widths;
}

QFont PdfTable::fontOf(const Row& row) const {
    QFont font = font_;
    font.setBold(row.bold);
    return font;
}

double PdfTable::rowHeight(const PdfDocument& document, const Row& row, const std::vector<double>& widths) const {
    const QFont font = fontOf(row);
    double textHeight = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const QString text = i < std::size_t(row.cells.size()) ? row.cells[qsizetype(i)] : QString();
        textHeight = std::max(textHeight, wrappedTextHeight(document, text, font, widths[i] - 2 * cellPadding));
    }
    return textHeight + 2 * cellPadding;
}

void PdfTable::drawRow(PdfDocument& document, const Row& row, const std::vector<double>& widths,
                       double height) const {
    QPainter& painter = document.painter();
    const QFont font = fontOf(row);
    double x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const QRectF cell(x, document.cursorY(), widths[i], height);
        if (row.background) {
            painter.fillRect(cell, *row.background);
        }
        const QString text = i < std::size_t(row.cells.size()) ? row.cells[qsizetype(i)] : QString();
        QRectF inner = cell.adjusted(cellPadding, cellPadding, -cellPadding, -cellPadding);
        if (verticallyCentred_) {
            const double textHeight = wrappedTextHeight(document, text, font, inner.width());
            inner.setTop(inner.top() + (inner.height() - textHeight) / 2);
        }
        drawWrappedText(document, inner, text, font, columns_[i].alignment);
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
        const double height = rowHeight(document, *row, widths);
        document.ensureRoom(height);
        drawRow(document, *row, widths, height);
        document.advance(height);
    }
}
