#include "support/TestApp.h"
#include "support/WaitForTask.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Tabbing through the home dashboard in a short window: every control the keyboard reaches on the
// page ends up above the floating dock.
TEST(FocusAboveDockTest, TabbingScrollsEachControlOfThePageAboveTheDock) {
    TestApp app;
    app.start();
    app.window().resize(900, 600);
    app.window().activateWindow();
    QWidget* page = app.router().currentPage();
    ASSERT_NE(page, nullptr);
    QWidget* dock = page->findChild<QWidget*>(QStringLiteral("bottomDock"));
    ASSERT_NE(dock, nullptr);
    QWidget* scaffold = dock->parentWidget();
    runUntilIdle();

    int checked = 0;
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &app.window(), Qt::Key_Tab);
        runEventTurns();
        QWidget* focused = QApplication::focusWidget();
        // Scrolling areas and lists reach under the dock by design; the controls inside them do not.
        if (!focused || dock->isAncestorOf(focused) || !scaffold->isAncestorOf(focused) ||
            qobject_cast<QAbstractScrollArea*>(focused)) {
            continue;
        }
        const int bottom = focused->mapTo(scaffold, QPoint(0, focused->height())).y();
        EXPECT_LE(bottom, dock->geometry().top()) << focused->objectName().toStdString() << " "
                                                  << focused->metaObject()->className();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
