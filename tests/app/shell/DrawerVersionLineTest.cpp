/*
 * Measures the drawn pixels of the drawer's version line instead of its label's geometry, so
 * padding inside the label counts toward the 16 pixel margin.
 */
#include "support/Contrast.h"
#include "support/TestApp.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The smallest rectangle holding every pixel that differs from the picture's background.
QRect inkOf(const QImage& picture) {
    const QRgb background = commonestColour(picture);
    // Uniting a null QRect with another gives that other, so the first differing pixel starts the
    // box. A picture of one colour returns a null rectangle.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST(DrawerVersionLineTest, TheVersionLineKeepsItsMarginFromTheDrawersEdges) {
    TestApp app;
    app.start();
    app.find<QToolButton>("appBarMenu")->click();
    QLabel* version = nullptr;
    ASSERT_TRUE(TestApp::waitUntil([&] { return (version = app.find<QLabel>("drawerVersion")) != nullptr; }));
    ASSERT_TRUE(TestApp::waitUntil([&] { return version->isVisible(); }));
    auto* drawer = app.find<QDialog>("appDrawer");
    const QRect ink = inkOf(drawer->grab(QRect(version->mapTo(drawer, QPoint(0, 0)), version->size())).toImage());
    const QRect inDrawer = ink.translated(version->mapTo(drawer, QPoint(0, 0)));
    // QRect::bottom() is the last row inside the box: in a drawer 600 high it may be at most 583.
    EXPECT_GE(inDrawer.left(), 16);
    EXPECT_LE(inDrawer.bottom(), drawer->height() - 1 - 16);
}

}  // namespace
