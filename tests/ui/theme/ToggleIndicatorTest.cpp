#include "support/Contrast.h"
#include "support/InEachTheme.h"
#include "ui/theme/Card.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The indicator of an unticked box on a card, as painted: the part of the picture inside its square.
template <class Toggle>
QImage indicatorOf(Toggle& toggle, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&toggle);
    const QRect square = toggle.style()->subElementRect(element, &option, &toggle);
    return toggle.grab(square).toImage();
}

TEST(ToggleIndicatorTest, AnUntickedBoxOrRadioButtonStandsOutFromItsCardInBothThemes) {
    inEachTheme([](const ThemeColors& colours) {
        Card card(nullptr);
        auto* box = new QCheckBox(QStringLiteral("Show due date on invoice"), &card);
        auto* radio = new QRadioButton(QStringLiteral("Inggeris"), &card);
        card.addWidget(box);
        card.addWidget(radio);
        card.show();
        const QRgb cardColour = colours.surface.rgb();
        // 3 is the usual floor for the parts of a control the user must see.
        EXPECT_GE(strongestContrast(indicatorOf(*box, QStyle::SE_CheckBoxIndicator), cardColour), 3.0);
        EXPECT_GE(strongestContrast(indicatorOf(*radio, QStyle::SE_RadioButtonIndicator), cardColour), 3.0);
    });
}

}  // namespace
