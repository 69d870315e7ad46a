#include "support/TestApp.h"
#include "ui/theme/AppTheme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// The contrast between the commonest colour of the picture (its background) and the colour that
// differs most from it (the core of the text), as screen readability is measured: 1 to 21.
double textContrast(const QImage& picture) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    const QRgb background =
        std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    double ratio = 1;
    for (auto colour = counts.keyBegin(); colour != counts.keyEnd(); ++colour) {
        const double a = luminance(background);
        const double b = luminance(*colour);
        ratio = std::max(ratio, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
    return ratio;
}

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
        EXPECT_GE(textContrast(row), 4.5);
        combo.hidePopup();
    }
    AppTheme::apply(*qApp, before);
}

}  // namespace
