#include "ui/theme/Divider.h"

#include <QFrame>

QFrame* makeDivider(QWidget* parent, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    if (colour.isValid()) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, colour);
        line->setPalette(palette);
    }
    return line;
}
