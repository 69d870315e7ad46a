/*
 * Builds the divider anew under each theme and requires the contrast of its WindowText colour
 * against the card's surface to lie between 1.5 and 3.0, both ends allowed.
 */
#include "app/dashboard/DashboardLabels.h"
#include "support/Contrast.h"
#include "support/InEachTheme.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(DashboardDividerTest, IsASoftLineOnItsCardInBothThemes) {
    inEachTheme([](const ThemeColors& colours) {
        QWidget card;
        const QWidget* divider = dashboardDivider(&card);
        const double ratio = contrastRatio(divider->palette().color(QPalette::WindowText).rgb(), colours.surface.rgb());
        // Seen, but quieter than any text.
        EXPECT_GE(ratio, 1.5);
        EXPECT_LE(ratio, 3.0);
    });
}

}  // namespace
