#include "platform/MaterialIcons.h"

#include "platform/MaterialIconEngine.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtDebug>

#include <algorithm>

namespace {

const QString family = QStringLiteral("Material Icons");

// A known name shapes into a single ligature glyph of the icon font; an unknown one stays a row of
// letter glyphs.
bool isSingleIconGlyph(const QString& text) {
    QTextLayout layout(text, MaterialIcons::font(24));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 && runs.first().glyphIndexes().size() == 1 &&
           runs.first().glyphIndexes().first() != 0 && runs.first().rawFont().familyName() == family;
}

QIcon iconForGlyph(const QString& text, const QColor& color, const QString& asked) {
    if (!isSingleIconGlyph(text)) {
        qWarning("No Material icon %s", qPrintable(asked));
        return QIcon();
    }
    return QIcon(new MaterialIconEngine(text, color));
}

}  // namespace

QIcon MaterialIcons::icon(const QString& name, const QColor& color) {
    return iconForGlyph(name, color, u'"' + name + u'"');
}

QIcon MaterialIcons::icon(char32_t codePoint, const QColor& color) {
    return iconForGlyph(QString::fromUcs4(&codePoint, 1), color,
                        QStringLiteral("U+%1").arg(codePoint, 4, 16, QLatin1Char('0')));
}

QFont MaterialIcons::font(int pixelSize) {
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
