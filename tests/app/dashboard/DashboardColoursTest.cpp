/*
 * Checks in each theme that the overdue colour reaches a contrast of at least 4.5 against the tile
 * background.
 */
#include "app/dashboard/DashboardColors.h"
#include "support/Contrast.h"
#include "support/InEachTheme.h"

#include <gtest/gtest.h>

namespace {

TEST(DashboardColoursTest, TheOverdueFigureIsReadableOnItsTileInBothThemes) {
    inEachTheme([](const ThemeColors&) {
        EXPECT_GE(contrastRatio(DashboardColors::overdue().rgb(), DashboardColors::tileBackground().rgb()), 4.5);
    });
}

}  // namespace
