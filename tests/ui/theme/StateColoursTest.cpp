/*
 * Checks that texts and marks stand out enough from what lies behind them in each theme. The first
 * test computes ratios straight from the theme's colours; the others render real widgets and
 * measure pixels, mostly taking the commonest colour of the picture as its background. Marks that
 * appear, such as focus rings and busy circles, are measured only on the pixels that change
 * between two grabs, so everything but the mark has to stay still between them.
 */
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "support/Contrast.h"
#include "support/InEachTheme.h"
#include "support/TestApp.h"
#include "ui/navigation/ContextMenu.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/FilledButton.h"
#include "ui/theme/OutlinedButton.h"
#include "ui/widgets/ButtonBusyIcon.h"
#include "ui/widgets/IconToolButton.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A colour with some alpha laid over an opaque one.
QColor over(const QColor& top, const QColor& below) {
    // Each channel is weighted by the alpha: white at 0.25 over black gives 0.25 in every channel.
    // The result is opaque, so a contrast ratio can be taken from it.
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}

TEST(StateColoursTest, StateTextsAndMarksAreReadableInBothThemes) {
    struct Pair {
        const char* what;
        // Both colours are pointers to members, so that one table serves each theme; they are
        // resolved inside the theme loop.
        QColor ThemeColors::*foreground;
        QColor ThemeColors::*background;
        // Set where the text lies on the overdue tint, which is then blended over the background
        // before measuring.
        bool onOverdueCard;
        double atLeast;  // 4.5 for text, 3 for marks
    };
    const Pair pairs[] = {
        {"Drive unavailable line on its card", &ThemeColors::caution, &ThemeColors::surface, false, 4.5},
        {"due line of an overdue card", &ThemeColors::overdue, &ThemeColors::surface, true, 4.5},
        {"due line of an overdue card on the page", &ThemeColors::overdue, &ThemeColors::background, true, 4.5},
        {"item lines of an overdue card", &ThemeColors::onSurfaceVariant, &ThemeColors::surface, true, 4.5},
        {"mark of an overdue card", &ThemeColors::overdue, &ThemeColors::surface, false, 3.0},
        {"a failure told on its card", &ThemeColors::error, &ThemeColors::surface, false, 4.5},
        {"a note on a card", &ThemeColors::onSurfaceVariant, &ThemeColors::surface, false, 4.5},
        {"overdue figure on a panel", &ThemeColors::overdue, &ThemeColors::surfaceVariant, false, 4.5},
        {"figures on a panel", &ThemeColors::onSurfaceVariant, &ThemeColors::surfaceVariant, false, 4.5},
        {"weekend day of a date picker", &ThemeColors::error, &ThemeColors::surface, false, 4.5},
        {"weekend name on a date picker's header", &ThemeColors::error, &ThemeColors::surfaceVariant, false, 4.5},
        {"weekend day inside a chosen range", &ThemeColors::error, &ThemeColors::primaryContainer, false, 4.5},
        {"weekday inside a chosen range", &ThemeColors::onSurface, &ThemeColors::primaryContainer, false, 4.5},
        {"month arrows on a date picker's bar", &ThemeColors::onPrimary, &ThemeColors::primary, false, 3.0},
    };
    inEachTheme([&](const ThemeColors& colours) {
        for (const Pair& pair : pairs) {
            SCOPED_TRACE(pair.what);
            const QColor below = colours.*pair.background;
            const QColor background = pair.onOverdueCard ? over(colours.overdueTint, below) : below;
            EXPECT_GE(contrastRatio((colours.*pair.foreground).rgb(), background.rgb()), pair.atLeast);
        }
    });
}

// Among the pixels outside `left out` that differ between the two pictures, the colour that stands out
// most from the background: how well a mark that appears shows.
double markContrast(const QImage& before, const QImage& after, QRgb background, const QRect& leftOut) {
    // 1 is the ratio of a colour with itself, the lowest possible. If nothing changed between the
    // pictures it is returned as it is, so a mark that never shows fails the 3.0 asked for below.
    double ratio = 1;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // An empty rectangle contains no point, so passing a default QRect leaves nothing out.
            if (before.pixel(x, y) != after.pixel(x, y) && !leftOut.contains(x, y)) {
                ratio = std::max(ratio, contrastRatio(after.pixel(x, y), background));
            }
        }
    }
    return ratio;
}

TEST(StateColoursTest, FocusRingsOfIconButtonsAndBusyCirclesStandOutInBothThemes) {
    struct Mark {
        const char* what;
        // Builds the marked control on the page, and shows the mark.
        std::function<QAbstractButton*(QWidget* page)> make;
        // Runs after the unmarked picture is taken; whatever it changes on the button counts as
        // the mark.
        std::function<void(QAbstractButton*)> show;
        // True for focus marks, which surround an icon that stays; false for busy circles, which
        // come in the icon's own place and would be cut out with it.
        bool apartFromTheIcon;
    };
    ProviderScope scope;
    constexpr int busyDiameter = 14;
    const auto keyboardFocus = [](QAbstractButton* button) {
        // The key goes to the window, where Qt moves the focus on to the next widget, as it would
        // for a user.
        QTest::keyClick(button->window()->windowHandle(), Qt::Key_Tab);
        // Inside a lambda a failed ASSERT_TRUE leaves only the lambda, so the test records the
        // failure but still goes on to its measurement.
        ASSERT_TRUE(TestApp::waitUntil([&] { return button->hasFocus(); }));
    };
    // As the screens do it: the work starts, then its button is disabled until it ends.
    const auto busyWhileDisabled = [](QAbstractButton* button) {
        button->setEnabled(true);
        (new ButtonBusyIcon(button, busyDiameter, 2))->start();
        // The unmarked picture shows the button disabled too. Left enabled here, its whole face
        // would differ and be measured along with the circle.
        button->setEnabled(false);
    };
    // Disabled, with a blank icon of the circle's size where the circle comes, so that nothing else moves.
    const auto waiting = [](QAbstractButton* button) {
        QPixmap blank(busyDiameter, busyDiameter);
        blank.fill(Qt::transparent);
        button->setIcon(QIcon(blank));
        // The blank takes the same 14 by 14 room as the circle, so the caption keeps its position
        // and its pixels do not count as changed.
        button->setIconSize(blank.size());
        button->setEnabled(false);
        return button;
    };
    const Mark marks[] = {
        {"focus on an app bar's close button",
         [&](QWidget* page) {
             auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::close, page);
             return scaffold->findChild<QToolButton*>(QStringLiteral("appBarClose"));
         },
         keyboardFocus, true},
        {"focus on an icon button",
         [](QWidget* page) {
             return iconToolButton(QStringLiteral("pictures"), QStringLiteral("photo_library"), QString(), page);
         },
         keyboardFocus, true},
        {"busy circle of a filled button",
         [&](QWidget* page) {
             return waiting(new FilledButton(QStringLiteral("Hantar Semakan"), QString(), page));
         },
         busyWhileDisabled, false},
        {"busy circle of an outlined button",
         [&](QWidget* page) {
             return waiting(new OutlinedButton(QStringLiteral("Simpan Draf"), QString(), page));
         },
         busyWhileDisabled, false},
    };
    inEachTheme([&](const ThemeColors&) {
        for (const Mark& mark : marks) {
            SCOPED_TRACE(mark.what);
            QWidget page;
            auto* row = new QHBoxLayout(&page);
            auto* other = new QPushButton(QStringLiteral("x"), &page);
            row->addWidget(other);
            QAbstractButton* button = mark.make(&page);
            // A button that sits inside another widget, as the app bar's may, goes into the row
            // along with its parent; adding the button alone would take it out of that parent.
            row->addWidget(button->parentWidget() == &page ? button : button->parentWidget());
            page.show();
            page.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
            // Starts the focus on the neighbour, so that the first picture has no ring and one Tab
            // reaches the button.
            other->setFocus();
            ASSERT_TRUE(TestApp::waitUntil([&] { return other->hasFocus(); }));
            const QImage unmarked = button->grab().toImage();
            mark.show(button);
            const QImage marked = button->grab().toImage();
            // A focus mark is measured apart from the icon, whose edges change with what lies beneath.
            QRect icon;
            if (mark.apartFromTheIcon) {
                // The left-out area is the icon's size, centred on the button: a 24 pixel icon in
                // a 48 pixel button leaves out 12 to 35 in both directions.
                icon = QRect(QPoint(), button->iconSize());
                icon.moveCenter(button->rect().center());
            }
            EXPECT_GE(markContrast(unmarked, marked, commonestColour(unmarked), icon), 3.0);
        }
    });
}

TEST(StateColoursTest, ADisabledFilledButtonStaysReadable) {
    inEachTheme([](const ThemeColors&) {
        FilledButton button(QStringLiteral("Link Google account"), QString(), nullptr);
        button.setEnabled(false);
        button.show();
        const QImage picture = button.grab().toImage();
        EXPECT_GE(strongestContrast(picture, commonestColour(picture)), 4.5);
    });
}

TEST(StateColoursTest, SmallCaptionsAreReadableOnCardsAndPages) {
    inEachTheme([](const ThemeColors& colours) {
        // The caption paints no colour of its own choice for the test to find, so the page's
        // colour is set and then used as the background to measure against.
        for (const QColor& below : {colours.surface, colours.background}) {
            QWidget page;
            page.setStyleSheet(QStringLiteral("background: %1;").arg(below.name()));
            auto* caption = new QLabel(QStringLiteral("Kemaskini terakhir"), &page);
            caption->setProperty("role", QStringLiteral("caption"));
            page.show();
            // No layout holds the label, so it must be sized to its text by hand or the grab could
            // cut it off.
            caption->adjustSize();
            const QImage picture = caption->grab().toImage();
            EXPECT_GE(strongestContrast(picture, below.rgb()), 4.5);
        }
    });
}

TEST(StateColoursTest, TheContextMenuHeadingIsPlainReadableText) {
    inEachTheme([](const ThemeColors& colours) {
        QWidget host;
        host.show();
        const std::vector<ActionSheet::Entry> entries{
            {QStringLiteral("editEntry"), QStringLiteral("edit"), QStringLiteral("Edit"), QString()}};
        // The chooser runs as a task that ends only after a choice or a dismissal, so it is
        // started without waiting and the menu is looked up among the host's children.
        startTask(chooseFromContextMenu(&host, host.mapToGlobal(QPoint(10, 10)), QStringLiteral("Siti Aminah"), entries));
        QMenu* menu = host.findChild<QMenu*>(QStringLiteral("contextMenu"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(TestApp::waitUntil([&] { return menu->isVisible(); }));
        QAction* heading = menu->findChild<QAction*>(QStringLiteral("contextMenuHeading"));
        ASSERT_NE(heading, nullptr);
        // A heading is an action, not a widget, so its area is cut from a picture of the menu.
        const QImage picture = menu->grab(menu->actionGeometry(heading)).toImage();
        const QRgb background = commonestColour(picture);
        // Readable, and drawn in one colour: no etched outline standing out more than the text itself.
        const double text = contrastRatio(colours.onSurfaceVariant.rgb(), background);
        EXPECT_GE(text, 4.5);
        // The ratio of the plain text colour is the ceiling, with 0.1 allowed for small deviations
        // in the drawn pixels; an outline in a stronger colour would exceed it.
        EXPECT_LE(strongestContrast(picture, background), text + 0.1);
        menu->hide();
        // Lets the events that follow the hiding be handled while the host and the entries still
        // exist.
        runEventTurns();
    });
}

}  // namespace
