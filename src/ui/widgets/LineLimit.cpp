/*
 * Lets QTextLayout find the line breaks and copies the characters of each laid-out line, leaving
 * the shortening to QFontMetrics.
 */
#include "ui/widgets/LineLimit.h"

#include <QFontMetrics>
#include <QTextLayout>

QStringList limitLines(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    if (width <= 0) {
        return {QString()};
    }
    // A single line needs no layout: line breaks and runs of spaces become one space each, then
    // the end is cut to fit.
    if (maxLines == 1) {
        return {QFontMetrics(font).elidedText(text.simplified(), Qt::ElideRight, width)};
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines 3, the first two lines are copied as laid out; once two are held, the
        // third takes the text from its own start to the end.
        if (lines.size() == maxLines - 1) {
            // The last allowed line takes the rest of the text, shortened to fit.
            lines << QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight,
                                                   width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{QString()} : lines;
}
