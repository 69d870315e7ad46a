#include "ui/navigation/BottomDock.h"

#include "support/InEachTheme.h"
#include "support/LocalizedWindow.h"
#include "ui/navigation/DockBarPainting.h"
#include "ui/navigation/DockMetrics.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct WindowSize {
    const char* name;
    QSize size;
};

std::unique_ptr<BottomDock> dockIn(LocalizedWindow& window) {
    return std::make_unique<BottomDock>(BottomDockTab::orders,
                                        BottomDock::Callbacks{.onAdd = [] {}, .onCustomers = [] {}}, &window);
}

void placeDock(LocalizedWindow& window, BottomDock& dock, QSize size) {
    window.resize(size);
    dock.setGeometry(0, size.height() - bottomDockHeight(&window), size.width(), bottomDockHeight(&window));
}

// The pixels of the dock's own drawing as shown: within its shape, around its bar's buttons and its
// add button, which paint over it.
QRegion ownDrawing(const BottomDock& dock) {
    return dock.mask() - dock.findChild<QWidget*>(QStringLiteral("dockBar"))->geometry() -
           dock.findChild<QWidget*>(QStringLiteral("dockAdd"))->geometry();
}

// The dock keeps its drawing, shared by the docks of every page, between paints: whatever pages were
// shown before and however the window turned or grew, its shadow and the edge of its bar look exactly
// as they are drawn afresh for that window and theme.
TEST(BottomDockTest, TheKeptDrawingIsTheFreshOneAfterAnyChange) {
    const WindowSize sizes[] = {{"upright", {420, 760}}, {"wide", {1000, 600}}, {"wider", {1200, 600}},
                                {"upright again", {420, 760}}};
    LocalizedWindow window;
    window.setLanguage(QStringLiteral("en"));
    window.show();
    inEachTheme([&](const ThemeColors& colors) {
        const std::unique_ptr<BottomDock> earlierPage = dockIn(window);
        const std::unique_ptr<BottomDock> dock = dockIn(window);
        for (const WindowSize& size : sizes) {
            SCOPED_TRACE(size.name);
            placeDock(window, *earlierPage, size.size);
            earlierPage->grab();
            placeDock(window, *dock, size.size);
            const QImage shown = dock->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

            // The bar drawn now, laid over the window's background as the dock is shown.
            QImage drawing(dock->size(), QImage::Format_ARGB32_Premultiplied);
            drawing.fill(Qt::transparent);
            QPainter painter(&drawing);
            const QWidget* bar = dock->findChild<QWidget*>(QStringLiteral("dockBar"));
            paintDockBar(painter, bar->geometry(), isLandscape(dock.get()), colors);
            painter.end();
            QImage fresh(dock->size(), QImage::Format_ARGB32_Premultiplied);
            fresh.fill(dock->palette().color(QPalette::Window));
            painter.begin(&fresh);
            painter.drawImage(0, 0, drawing);
            painter.end();
            int differing = 0;
            for (const QRect& rect : ownDrawing(*dock)) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x <= rect.right(); ++x) {
                        differing += shown.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
                    }
                }
            }
            EXPECT_EQ(differing, 0);
        }
    });
}

// The add button sits beside the bar, within its height: it covers no row of the page that the bar
// leaves in view, in an upright window as in a wide one.
TEST(BottomDockTest, TheAddButtonStaysWithinTheBarsStrip) {
    const WindowSize sizes[] = {{"upright", {420, 760}}, {"900x600", {900, 600}}, {"1400x900", {1400, 900}}};
    LocalizedWindow window;
    window.setLanguage(QStringLiteral("ms"));
    window.show();
    const std::unique_ptr<BottomDock> dock = dockIn(window);
    dock->show();
    for (const WindowSize& size : sizes) {
        SCOPED_TRACE(size.name);
        placeDock(window, *dock, size.size);
        const QRect bar = dock->findChild<QWidget*>(QStringLiteral("dockBar"))->geometry();
        const QRect add = dock->findChild<QWidget*>(QStringLiteral("dockAdd"))->geometry();
        EXPECT_GE(add.top(), bar.top());
        EXPECT_LE(add.bottom(), bar.bottom());
        EXPECT_GT(add.left(), bar.right());
        EXPECT_LE(add.right(), dock->width() - 12);
        // Still the size of a finger's press.
        EXPECT_GE(add.width(), 40);
    }
}

}  // namespace
