#include "platform/MaterialIcons.h"

#include "platform/MaterialIconEngine.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QtDebug>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <mutex>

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

// Debian's icon font package installs the family as TrueType, WOFF and WOFF2, and the font database
// opened the WOFF2 copy: unpacking it took about 5 ms before the first frame, and an installed copy of
// another version may lack icons the names here rely on. Fontconfig's own rule to reject a family
// applies only to the fonts it finds on the computer, not to the bundled one added later.
void MaterialIcons::leaveOutInstalledCopies() {
    static std::once_flag once;
    std::call_once(once, [] {
        FcConfig* config = FcInitLoadConfig();
        if (!config) {
            return;
        }
        const QByteArray rule = QStringLiteral(
                                    "<fontconfig><selectfont><rejectfont><pattern><patelt name=\"family\">"
                                    "<string>%1</string></patelt></pattern></rejectfont></selectfont></fontconfig>")
                                    .arg(family)
                                    .toUtf8();
        // Without the rule the database is left as fontconfig makes it.
        if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()), FcFalse) &&
            FcConfigBuildFonts(config)) {
            FcConfigSetCurrent(config);
        }
        FcConfigDestroy(config);
    });
}
