/*
 * Finds focus rings by comparing pictures of a control grabbed before and after it takes the
 * focus. One test counts pixels of the ring's colour in the control's outer band; the other looks
 * for new colours inside the button. In both, a neighbouring button holds the focus first, so the
 * earlier picture surely shows the control without it. The steps wait for the focus to arrive
 * before grabbing, because a picture taken too soon would show the old state.
 */
#include "support/InEachTheme.h"
#include "support/TestApp.h"
#include "ui/navigation/BottomDockButton.h"
#include "ui/theme/FilledButton.h"
#include "ui/theme/ThemedButtons.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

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
            // The differences of the three channels are added up, so a pixel off by 20 in each has
            // a distance of 60 and just fails, while slightly blended ring pixels still count.
            const int distance = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                                 std::abs(pixel.blue() - colour.blue());
            count += inBand && distance < 60 ? 1 : 0;
        }
    }
    return count;
}

// Pixels of the picture whose colour appears nowhere in the other picture.
int coloursMissingFrom(const QImage& picture, const QImage& other) {
    // A set of the other picture's colours makes the comparison independent of position: text that
    // moves by a pixel adds nothing as long as its colours stay the same.
    QSet<QRgb> known;
    for (int y = 0; y < other.height(); ++y) {
        for (int x = 0; x < other.width(); ++x) {
            known.insert(other.pixel(x, y));
        }
    }
    int missing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Counts pixels, not colours: a new colour filling ten pixels adds ten.
            missing += known.contains(picture.pixel(x, y)) ? 0 : 1;
        }
    }
    return missing;
}

TEST(FocusRingTest, EveryKindOfControlShowsWhereTheKeyboardIs) {
    struct Control {
        const char* what;
        std::function<QWidget*(QWidget*)> make;
        // A pointer to a member, not a colour, because the table is built once while the colours
        // differ from theme to theme.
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
        {"dock tab",
         [](QWidget* p) { return new BottomDockButton(QStringLiteral("people"), QStringLiteral("Pelanggan"), false, p); },
         &ThemeColors::primary},
        {"floating add button",
         [](QWidget* p) {
             QToolButton* button = makeFabButton(QStringLiteral("add"), p);
             button->setFixedSize(fabSize, fabSize);
             return button;
         },
         &ThemeColors::primary},
    };
    inEachTheme([&](const ThemeColors& colours) {
        for (const Control& control : controls) {
            SCOPED_TRACE(control.what);
            QWidget page;
            auto* row = new QHBoxLayout(&page);
            auto* other = new QPushButton(QStringLiteral("x"), &page);
            // Gives the focus somewhere else to be, so that the control can be grabbed without it.
            row->addWidget(other);
            QWidget* widget = control.make(&page);
            row->addWidget(widget);
            page.show();
            page.activateWindow();
            other->setFocus();
            ASSERT_TRUE(TestApp::waitUntil([&] { return other->hasFocus(); }));
            // Counted beforehand because a control's own border or fill may already be near the
            // ring's colour; only the increase is credited to the focus.
            const int without = ringPixels(widget->grab().toImage(), colours.*control.ring);
            widget->setFocus();
            ASSERT_TRUE(TestApp::waitUntil([&] { return widget->hasFocus(); }));
            const int with = ringPixels(widget->grab().toImage(), colours.*control.ring);
            // A ring all round: at least one pixel deep along most of the edge.
            EXPECT_GT(with - without, widget->width() + widget->height()) << without << " " << with;
        }
    });
}

TEST(FocusRingTest, AButtonReachedByTheKeyboardShowsItsRingAndNothingInside) {
    inEachTheme([](const ThemeColors&) {
        for (const bool filled : {false, true}) {
            SCOPED_TRACE(filled ? "filled button" : "button");
            QDialog dialog;
            auto* row = new QHBoxLayout(&dialog);
            // Made before the tested button, so it comes earlier in the tab order and a single Tab
            // leads from one to the other.
            auto* other = new QPushButton(QStringLiteral("x"), &dialog);
            row->addWidget(other);
            QPushButton* button = filled ? new FilledButton(QStringLiteral("Simpan"), QString(), &dialog)
                                         : new QPushButton(QStringLiteral("Batal"), &dialog);
            button->setDefault(true);
            row->addWidget(button);
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            other->setFocus();
            ASSERT_TRUE(TestApp::waitUntil([&] { return other->hasFocus(); }));
            // Within the ring and clear of the rounded ends, where the ring itself bends inwards.
            const QRect inside = button->rect().adjusted(button->height() / 2, 3, -button->height() / 2, -3);
            const QImage without = button->grab(inside).toImage();
            // A real Tab key makes Qt record that the focus moved by keyboard, which setFocus()
            // would not; styles may draw the two differently.
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
            ASSERT_TRUE(TestApp::waitUntil([&] { return button->hasFocus(); }));
            // The text may sit a pixel elsewhere once the ring takes its room, but no new colour appears.
            EXPECT_EQ(coloursMissingFrom(button->grab(inside).toImage(), without), 0);
        }
    });
}

}  // namespace
