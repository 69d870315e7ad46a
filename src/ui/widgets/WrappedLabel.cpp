/*
 * Answers heightForWidth from two kept heights, which are dropped when the text, margin or indent
 * differs from the one measured, or when a change event arrives.
 */
#include "ui/widgets/WrappedLabel.h"

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
    // Text, margin and indent change without an event: each ask compares them.
    if (text() != measuredText_ || margin() != measuredMargin_ || indent() != measuredIndent_) {
        measures_ = {};
        measuredText_ = text();
        measuredMargin_ = margin();
        measuredIndent_ = indent();
    }
    for (const Measure& measure : measures_) {
        if (measure.width == width) {
            return measure.height;
        }
    }
    // The previous answer moves to second place and the older one falls out.
    measures_ = {Measure{width, QLabel::heightForWidth(width)}, measures_[0]};
    return measures_[0].height;
}

void WrappedLabel::changeEvent(QEvent* event) {
    measures_ = {};
    QLabel::changeEvent(event);
}
