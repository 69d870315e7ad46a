/*
 * Paints wrapped text and reports a height that depends on the width. Sizing and painting both go
 * through shownLines, so the height asked for matches the lines drawn. Measured heights stay in
 * measures_ until setText or changeEvent empties it.
 */
#include "ui/widgets/LineLimitedLabel.h"

#include "ui/widgets/LineLimit.h"

#include <QPainter>

LineLimitedLabel::LineLimitedLabel(int maxLines, QWidget* parent) : QWidget(parent), maxLines_(maxLines) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineLimitedLabel::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    // Emptied before the layout is told to ask again, or it would be given the height of the old
    // text.
    measures_ = {};
    updateGeometry();
    update();
}

QStringList LineLimitedLabel::shownLines(int width) const {
    return width > 0 ? limitLines(text_, font(), width, maxLines_) : QStringList();
}

QSize LineLimitedLabel::sizeHint() const {
    // The preferred width holds the whole text unwrapped, with one pixel to spare.
    return {fontMetrics().horizontalAdvance(text_) + 1, heightForWidth(fontMetrics().horizontalAdvance(text_) + 1)};
}

QSize LineLimitedLabel::minimumSizeHint() const { return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()}; }

int LineLimitedLabel::heightForWidth(int width) const {
    for (const Measure& measure : measures_) {
        if (measure.width == width) {
            return measure.height;
        }
    }
    // The right side is built before the assignment, so measures_[0] there is still the previous
    // answer: asked for 200 and then 300, the cache holds 300 and 200. A width that yields no
    // lines still counts as one line high.
    measures_ = {
        Measure{width, std::max<int>(1, int(shownLines(width).size())) * fontMetrics().lineSpacing()},
        measures_[0]};
    return measures_[0].height;
}

void LineLimitedLabel::changeEvent(QEvent* event) {
    measures_ = {};
    QWidget::changeEvent(event);
}

void LineLimitedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    int y = 0;
    for (const QString& line : shownLines(width())) {
        painter.drawText(QRect(0, y, width(), fontMetrics().lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += fontMetrics().lineSpacing();
    }
}
