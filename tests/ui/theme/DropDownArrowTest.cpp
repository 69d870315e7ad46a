#include "support/Contrast.h"
#include "support/InEachTheme.h"

#include <QComboBox>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

// A drop-down that tells where its arrow is drawn.
class ProbedComboBox : public QComboBox {
public:
    QImage arrowArea() {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return grab(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)).toImage();
    }
};

bool sameColour(QRgb a, QRgb b) {
    const int tolerance = 8;
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool holdsColour(const QImage& picture, QRgb colour) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (sameColour(picture.pixel(x, y), colour)) {
                return true;
            }
        }
    }
    return false;
}

// The arrow area with its middle, where the chevron sits, painted over in the background colour.
QImage withoutMiddle(QImage picture, QRgb background) {
    const QSize chevron(14, 10);
    for (int y = (picture.height() - chevron.height()) / 2; y < (picture.height() + chevron.height()) / 2; ++y) {
        for (int x = (picture.width() - chevron.width()) / 2; x < (picture.width() + chevron.width()) / 2; ++x) {
            picture.setPixel(x, y, background);
        }
    }
    return picture;
}

TEST(DropDownArrowTest, TheArrowIsAChevronInTheTextColourWithNothingFramingIt) {
    inEachTheme([](const ThemeColors& colours) {
        for (const auto& [enabled, textColour] :
             {std::pair{true, colours.onSurface}, std::pair{false, colours.outline}}) {
            SCOPED_TRACE(enabled ? "enabled" : "disabled");
            ProbedComboBox combo;
            combo.addItems({QStringLiteral("Baju Kurung"), QStringLiteral("Kebaya")});
            combo.setEnabled(enabled);
            combo.resize(220, 40);
            combo.show();
            const QImage arrow = combo.arrowArea();
            const QRgb background = colours.surface.rgb();
            EXPECT_TRUE(holdsColour(arrow, textColour.rgb()));
            // The box's own soft border may reach into the corners; a frame drawn around the arrow
            // would stand out far more.
            EXPECT_LT(strongestContrast(withoutMiddle(arrow, background), background), 2.0);
        }
    });
}

}  // namespace
