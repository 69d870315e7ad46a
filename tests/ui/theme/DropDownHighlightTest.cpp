#include "support/Contrast.h"
#include "support/TestApp.h"
#include "ui/theme/AppTheme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(DropDownHighlightTest, TheHighlightedEntryOfAnOpenDropDownIsReadableInBothThemes) {
    const ThemeColors before = AppTheme::current();
    for (const auto& [theme, colours] :
         {std::pair{"light", ThemeColors::light()}, std::pair{"dark", ThemeColors::darkScheme()}}) {
        SCOPED_TRACE(theme);
        AppTheme::apply(*qApp, colours);
        QComboBox combo;
        combo.addItems({QStringLiteral("Garment"), QStringLiteral("Product")});
        combo.show();
        combo.showPopup();
        QAbstractItemView* list = combo.view();
        ASSERT_TRUE(TestApp::waitUntil([&] { return list->isVisible(); }));
        const QModelIndex highlighted = list->model()->index(1, 0);
        list->setCurrentIndex(highlighted);
        const QImage row = list->viewport()->grab(list->visualRect(highlighted)).toImage();
        // 4.5 is the usual floor for text that must be read.
        EXPECT_GE(strongestContrast(row, commonestColour(row)), 4.5);
        combo.hidePopup();
    }
    AppTheme::apply(*qApp, before);
}

}  // namespace
