#pragma once

#include <QColor>
#include <QStringList>

#include <vector>

class PdfDocument;

struct ReportLineChartData {
    QString title;
    QColor colour;
    std::vector<double> values;
    QStringList labels;
};

// A legend entry (a dot in the line's colour and the title) over a line chart 120 pt high across the
// content width: a y axis from 0 to the largest value (at least 1) in quarters with grey grid lines, one
// x position per value with its label. Moves the cursor below it.
void drawReportLineChart(PdfDocument& document, const ReportLineChartData& chart);
