/*
 * Opens a drop-down in each theme, highlights its second entry and measures, on the pixels of that
 * row, how far the text stands out from the row's commonest colour.
 */
#include "support/Contrast.h"
#include "support/InEachTheme.h"
#include "support/TestApp.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(DropDownHighlightTest, TheHighlightedEntryOfAnOpenDropDownIsReadableInBothThemes) {
    inEachTheme([](const ThemeColors&) {
        QComboBox combo;
        combo.addItems({QStringLiteral("Garment"), QStringLiteral("Product")});
        combo.show();
        combo.showPopup();
        QAbstractItemView* list = combo.view();
        ASSERT_TRUE(TestApp::waitUntil([&] { return list->isVisible(); }));
        const QModelIndex highlighted = list->model()->index(1, 0);
        list->setCurrentIndex(highlighted);
        // visualRect() answers in the viewport's coordinates, so the viewport is grabbed and not
        // the list, whose frame could shift the row.
        const QImage row = list->viewport()->grab(list->visualRect(highlighted)).toImage();
        // 4.5 is the usual floor for text that must be read.
        EXPECT_GE(strongestContrast(row, commonestColour(row)), 4.5);
        combo.hidePopup();
    });
}

}  // namespace
