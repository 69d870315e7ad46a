/*
 * Makes a one-line frame that takes its colour from its palette.
 */
#include "ui/theme/Divider.h"

#include "ui/theme/AppTheme.h"

#include <QFrame>

QFrame* makeDivider(QWidget* parent, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    // A plain frame is drawn in the WindowText colour. An invalid colour, the default argument,
    // selects the theme's.
    palette.setColor(QPalette::WindowText, colour.isValid() ? colour : AppTheme::current().surfaceVariant);
    line->setPalette(palette);
    return line;
}
