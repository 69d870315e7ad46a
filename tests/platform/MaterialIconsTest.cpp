/*
 * Renders icons to images and judges them by their pixels, since a QIcon does not reveal which
 * glyph it draws. The helpers render at a given size and sum up the visible pixels; the tests then
 * check colour, extent, choice of glyph, fading and the null icon for unknown names.
 */
#include "platform/MaterialIcons.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QColor primary(0x1e, 0x88, 0xe5);

// One fixed format lets two renderings be compared directly and keeps colour separate from alpha.
QImage render(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Ink {
    int pixels = 0;
    int maxAlpha = 0;
    QRect bounds;
    bool onlyTheColour = true;
};

Ink inkOf(const QImage& image, const QColor& colour) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0) {
                continue;
            }
            ++ink.pixels;
            ink.maxAlpha = std::max(ink.maxAlpha, pixel.alpha());
            // Uniting with the initial null rectangle gives the pixel's own, so the first visible
            // pixel needs no special case.
            ink.bounds |= QRect(x, y, 1, 1);
            // Only opaque pixels are compared, because the colour of a translucent edge pixel may
            // be off through rounding.
            if (pixel.alpha() == 255 && pixel.rgb() != colour.rgb()) {
                ink.onlyTheColour = false;
            }
        }
    }
    return ink;
}

TEST(MaterialIcons, DrawsTheNamedGlyphInTheColourAndFillingTheAskedSize) {
    const QIcon home = MaterialIcons::icon("home", primary);
    ASSERT_FALSE(home.isNull());
    for (int size : {24, 48}) {
        const QImage image = render(home, size);
        ASSERT_EQ(image.size(), QSize(size, size));
        const Ink ink = inkOf(image, primary);
        // For size 24 this asks for more than 115 of the 576 pixels, enough to rule out an almost
        // empty image.
        EXPECT_GT(ink.pixels, size * size / 5) << size;
        EXPECT_EQ(ink.maxAlpha, 255) << size;
        EXPECT_TRUE(ink.onlyTheColour) << size;
        // A house spans most of the icon box; a glyph drawn at the wrong size would not.
        EXPECT_GT(ink.bounds.width(), size / 2) << size;
        EXPECT_GT(ink.bounds.height(), size / 2) << size;
    }
}

TEST(MaterialIcons, NamesAndCodePointsSelectTheirOwnGlyphs) {
    const QImage home = render(MaterialIcons::icon("home", primary), 48);
    EXPECT_NE(home, render(MaterialIcons::icon("person_add", primary), 48));
    // The text of the code point of "home" selects the same glyph as the name.
    EXPECT_EQ(home, render(MaterialIcons::icon(QString(QChar(0xe88a)), primary), 48));
}

TEST(MaterialIcons, DisabledIconsAreFaded) {
    const Ink disabled = inkOf(render(MaterialIcons::icon("home", primary), 48, QIcon::Disabled), primary);
    EXPECT_GT(disabled.pixels, 0);
    // A normal icon reaches 255, so a faded one must stay below about half of that everywhere.
    EXPECT_LT(disabled.maxAlpha, 128);
}

TEST(MaterialIcons, UnknownNamesAndCodePointsGiveANullIcon) {
    EXPECT_TRUE(MaterialIcons::icon("no_such_icon_name", primary).isNull());
    EXPECT_TRUE(MaterialIcons::icon("no_such_icon_name", primary).isNull());  // a second ask is answered alike
    EXPECT_TRUE(MaterialIcons::icon("", primary).isNull());
    EXPECT_TRUE(MaterialIcons::icon("home work", primary).isNull());
    // A character without an icon must not come out as a fallback glyph or an empty box.
    EXPECT_TRUE(MaterialIcons::icon(QString(QChar(0x4e00)), primary).isNull());
}

}  // namespace
