/*
 * Draws a titled line chart at the document's cursor. drawReportLineChart() asks for room for the
 * whole block first, draws the legend, then lets a ChartArea turn values and indexes into page
 * positions for the grid, labels, line and dots. It ends by advancing the cursor by the same
 * height it asked for, so those two sums must stay equal. Painter settings are saved and restored
 * around the drawing.
 */
#include "app/dashboard/ReportLineChart.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfFonts.h"
#include "documents/pdf/PdfText.h"

#include <QPainterPath>

#include <algorithm>

namespace {

constexpr double legendDot = 8;
constexpr double legendGap = 4;
constexpr double legendSize = 9;
constexpr double chartHeight = 120;
constexpr double axisLabelSize = 8;
constexpr double axisLabelGap = 3;
// Kept free at both ends of the plot, so that labels centred under the first and last points have
// room on either side.
constexpr double endRoom = 30;
constexpr double lineWidth = 2;
constexpr double pointSize = 3;
const QColor gridColour(0x9E, 0x9E, 0x9E);

// The taller of dot and text, so that neither sticks out of the row.
double legendHeight(const PdfDocument& document) {
    return std::max(legendDot, document.metrics(pdfFont(legendSize)).height());
}

void drawLegend(PdfDocument& document, const ReportLineChartData& chart, double top) {
    QPainter& painter = document.painter();
    const double height = legendHeight(document);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(chart.colour);
    // Centres the dot on the row: with a height of 12 it starts 2 below the top.
    painter.drawEllipse(QRectF(0, top + (height - legendDot) / 2, legendDot, legendDot));
    painter.restore();
    drawWrappedText(document, QRectF(legendDot + legendGap, top, document.contentWidth(), height), chart.title,
                    pdfFont(legendSize));
}

// Maps values and indexes to positions on the page. The maximum must be above zero, since yOf()
// divides by it; the caller passes at least 1.
class ChartArea {
public:
    ChartArea(const PdfDocument& document, double top, double maximum, std::size_t count) : maximum_(maximum), count_(count) {
        const QFontMetricsF metrics = document.metrics(pdfFont(axisLabelSize));
        labelHeight_ = metrics.height();
        double labelWidth = 0;
        for (int quarter = 0; quarter <= 4; ++quarter) {
            // The widest axis label decides where the plot begins, so the labels are measured
            // before the plot is set.
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(yLabel(quarter)));
        }
        // The highest axis label is centred on the top grid line, so the plot starts half a label
        // lower to keep it inside the chart's height.
        plot_ = QRectF(labelWidth + axisLabelGap, top + labelHeight_ / 2, 0, 0);
        plot_.setRight(document.contentWidth());
        plot_.setBottom(top + chartHeight - labelHeight_ - axisLabelGap);
    }

    const QRectF& plot() const { return plot_; }
    double labelHeight() const { return labelHeight_; }
    // Only the text is rounded: with a maximum of 9 the first quarter line lies at 2.25 and reads
    // "2".
    QString yLabel(int quarter) const { return QString::number(maximum_ * quarter / 4, 'f', 0); }
    // Page y grows downwards, hence the subtraction: with a maximum of 200, the value 50 lies a
    // quarter of the plot's height above its bottom.
    double yOf(double value) const { return plot_.bottom() - plot_.height() * value / maximum_; }
    // Fewer than two values would divide by zero, so a lone one sits at the left end. Three values
    // on a plot 460 wide have a span of 400 and lie 30, 230 and 430 from its left edge.
    double xOf(std::size_t index) const {
        const double left = plot_.left() + endRoom;
        const double span = plot_.width() - 2 * endRoom;
        return count_ < 2 ? left : left + span * double(index) / double(count_ - 1);
    }

private:
    double maximum_;
    std::size_t count_;
    double labelHeight_ = 0;
    QRectF plot_;
};

}  // namespace

void drawReportLineChart(PdfDocument& document, const ReportLineChartData& chart) {
    // No values are drawn as a single 0, which also gives max_element an element to point at.
    const std::vector<double> values = chart.values.empty() ? std::vector<double>{0} : chart.values;
    const double maximum = std::max(1.0, *std::max_element(values.begin(), values.end()));
    const double legend = legendHeight(document);
    // Has to come before cursorY() is read, so that the drawing starts from wherever the cursor is
    // once room is made.
    document.ensureRoom(legend + legendGap + chartHeight);
    drawLegend(document, chart, document.cursorY());
    const ChartArea area(document, document.cursorY() + legend + legendGap, maximum, values.size());
    const QRectF& plot = area.plot();
    QPainter& painter = document.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setFont(pdfFont(axisLabelSize));
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const double y = area.yOf(maximum * quarter / 4);
        painter.setPen(QPen(gridColour, 0.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y - area.labelHeight() / 2, plot.left() - axisLabelGap, area.labelHeight()),
                         Qt::AlignRight | Qt::AlignVCenter, area.yLabel(quarter));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString label = i < std::size_t(chart.labels.size()) ? chart.labels[qsizetype(i)] : QString();
        // Each label gets the distance between two points as its width, centred on its point.
        // Values beyond the end of the label list get an empty one.
        const double slot = values.size() < 2 ? plot.width() : (area.xOf(1) - area.xOf(0));
        painter.drawText(QRectF(area.xOf(i) - slot / 2, plot.bottom() + axisLabelGap, slot, area.labelHeight()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    QPainterPath line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QPointF point(area.xOf(i), area.yOf(values[i]));
        i == 0 ? line.moveTo(point) : line.lineTo(point);
    }
    painter.setPen(QPen(chart.colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With a brush set, drawPath() would also fill the area the line encloses.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(chart.colour);
    for (std::size_t i = 0; i < values.size(); ++i) {
        painter.drawEllipse(QPointF(area.xOf(i), area.yOf(values[i])), pointSize / 2, pointSize / 2);
    }
    painter.restore();
    document.advance(legend + legendGap + chartHeight);
}
