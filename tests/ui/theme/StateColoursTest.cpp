#include "platform/TaskRunner.h"
#include "support/Contrast.h"
#include "support/InEachTheme.h"
#include "support/TestApp.h"
#include "ui/navigation/ContextMenu.h"
#include "ui/theme/FilledButton.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// A colour with some alpha laid over an opaque one.
QColor over(const QColor& top, const QColor& below) {
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}

TEST(StateColoursTest, StateTextsAndMarksAreReadableInBothThemes) {
    struct Pair {
        const char* what;
        QColor ThemeColors::*foreground;
        QColor ThemeColors::*background;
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
        for (const QColor& below : {colours.surface, colours.background}) {
            QWidget page;
            page.setStyleSheet(QStringLiteral("background: %1;").arg(below.name()));
            auto* caption = new QLabel(QStringLiteral("Kemaskini terakhir"), &page);
            caption->setProperty("role", QStringLiteral("caption"));
            page.show();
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
        startTask(chooseFromContextMenu(&host, host.mapToGlobal(QPoint(10, 10)), QStringLiteral("Siti Aminah"), entries));
        QMenu* menu = host.findChild<QMenu*>(QStringLiteral("contextMenu"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(TestApp::waitUntil([&] { return menu->isVisible(); }));
        QAction* heading = menu->findChild<QAction*>(QStringLiteral("contextMenuHeading"));
        ASSERT_NE(heading, nullptr);
        const QImage picture = menu->grab(menu->actionGeometry(heading)).toImage();
        const QRgb background = commonestColour(picture);
        // Readable, and drawn in one colour: no etched outline standing out more than the text itself.
        const double text = contrastRatio(colours.onSurfaceVariant.rgb(), background);
        EXPECT_GE(text, 4.5);
        EXPECT_LE(strongestContrast(picture, background), text + 0.1);
        menu->hide();
        runEventTurns();
    });
}

}  // namespace
