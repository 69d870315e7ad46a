#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

// Icons from the bundled Material Icons font (loaded by TavroselApplication), chosen by ligature name
// ("home", "person_add"), in one colour, drawn at any size.
class MaterialIcons {
public:
    // A null icon, with a warning, when the font has no such icon.
    static QIcon icon(const QString& name, const QColor& color);

    // The icon font alone, with no fallback to other fonts.
    static QFont font(int pixelSize);
};
