#include "platform/MaterialIcons.h"

#include "platform/MaterialIconEngine.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QtDebug>

#include <algorithm>

namespace {

const QString family = QStringLiteral("Material Icons");

// A known name shapes into a single ligature glyph of the icon font; an unknown one stays a row of
// letter glyphs.
bool shapesIntoOneIconGlyph(const QString& text) {
    QTextLayout layout(text, MaterialIcons::font(24));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 && runs.first().glyphIndexes().size() == 1 &&
           runs.first().glyphIndexes().first() != 0 && runs.first().rawFont().familyName() == family;
}

// Shaping is slow and icons are asked for from paint code and for every row of a list: each name is
// shaped once. Icons are made on the GUI thread only.
bool isSingleIconGlyph(const QString& text) {
    static QHash<QString, bool> known;
    const auto found = known.constFind(text);
    if (found != known.constEnd()) {
        return *found;
    }
    return *known.insert(text, shapesIntoOneIconGlyph(text));
}

}  // namespace

QIcon MaterialIcons::icon(const QString& name, const QColor& color) {
    if (!isSingleIconGlyph(name)) {
        qWarning("No Material icon \"%s\"", qPrintable(name));
        return QIcon();
    }
    return QIcon(new MaterialIconEngine(name, color));
}

QFont MaterialIcons::font(int pixelSize) {
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
