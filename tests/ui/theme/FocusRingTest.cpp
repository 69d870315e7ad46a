#include "support/InEachTheme.h"
#include "support/TestApp.h"
#include "ui/theme/FilledButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pixels of the control's outer band (3 pixels deep) near the given colour.
int ringPixels(const QImage& picture, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inBand = x < 3 || y < 3 || x >= picture.width() - 3 || y >= picture.height() - 3;
            const QColor pixel = picture.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                                 std::abs(pixel.blue() - colour.blue());
            count += inBand && distance < 60 ? 1 : 0;
        }
    }
    return count;
}

TEST(FocusRingTest, EveryKindOfControlShowsWhereTheKeyboardIs) {
    struct Control {
        const char* what;
        std::function<QWidget*(QWidget*)> make;
        QColor ThemeColors::*ring;
    };
    const Control controls[] = {
        {"button", [](QWidget* p) { return new QPushButton(QStringLiteral("Batal"), p); }, &ThemeColors::primary},
        {"filled button", [](QWidget* p) { return new FilledButton(QStringLiteral("Simpan"), QString(), p); },
         &ThemeColors::onSurface},
        {"drop-down",
         [](QWidget* p) {
             auto* box = new QComboBox(p);
             box->addItem(QStringLiteral("Disember"));
             return box;
         },
         &ThemeColors::primary},
        {"spin box", [](QWidget* p) { return new QSpinBox(p); }, &ThemeColors::primary},
    };
    inEachTheme([&](const ThemeColors& colours) {
        for (const Control& control : controls) {
            SCOPED_TRACE(control.what);
            QWidget page;
            auto* row = new QHBoxLayout(&page);
            auto* other = new QPushButton(QStringLiteral("x"), &page);
            row->addWidget(other);
            QWidget* widget = control.make(&page);
            row->addWidget(widget);
            page.show();
            page.activateWindow();
            other->setFocus();
            ASSERT_TRUE(TestApp::waitUntil([&] { return other->hasFocus(); }));
            const int without = ringPixels(widget->grab().toImage(), colours.*control.ring);
            widget->setFocus();
            ASSERT_TRUE(TestApp::waitUntil([&] { return widget->hasFocus(); }));
            const int with = ringPixels(widget->grab().toImage(), colours.*control.ring);
            // A ring all round: at least one pixel deep along most of the edge.
            EXPECT_GT(with - without, widget->width() + widget->height()) << without << " " << with;
        }
    });
}

}  // namespace
