#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class PdfDocument;

// A grid of text cells with thin lines (black unless set) around and between all cells, 4 pt of space
// inside each cell, and a bold heading row on grey unless left out. Rows are never split: a row that does not
// fit on the page starts the next one. The heading row is printed once, at the start.
class PdfTable {
public:
    struct Column {
        QString heading;
        double weight = 1;  // share of the table's width
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    struct Row {
        QStringList cells;
        std::optional<QColor> background;
        bool bold = false;
    };

    PdfTable(std::vector<Column> columns, QFont font);

    // Cells sit at the top of their row unless centred.
    void setVerticallyCentred(bool centred) { verticallyCentred_ = centred; }
    void setLineColour(const QColor& colour) { lineColour_ = colour; }
    // For a plain list of label and value rows.
    void setHeadingRowShown(bool shown) { headingRowShown_ = shown; }
    void addRow(QStringList cells, std::optional<QColor> background = std::nullopt, bool bold = false);

    // Draws the table across the content width at the cursor and moves the cursor below it.
    void draw(PdfDocument& document) const;

private:
    std::vector<double> columnWidths(double tableWidth) const;
    // The height of each cell's wrapped text, without the padding.
    std::vector<double> cellTextHeights(const PdfDocument& document, const Row& row,
                                        const std::vector<double>& widths) const;
    void drawRow(PdfDocument& document, const Row& row, const std::vector<double>& widths,
                 const std::vector<double>& textHeights, double height) const;
    static QString cellText(const Row& row, std::size_t column);
    QFont fontOf(const Row& row) const;

    std::vector<Column> columns_;
    QFont font_;
    bool verticallyCentred_ = false;
    QColor lineColour_ = Qt::black;
    bool headingRowShown_ = true;
    std::vector<Row> rows_;
};
