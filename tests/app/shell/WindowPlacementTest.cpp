/*
 * Checks that a window's place survives from one run to the next through the preferences file and
 * is brought back inside the present screen where it no longer fits. Two runs are played within
 * one process: one window saves, a new PreferenceStore reads the same file, and another window
 * restores from it. The rectangles are worked out from the primary screen, so the cases follow the
 * display the tests run on.
 */
#include "app/shell/WindowPlacement.h"
#include "support/FileSizeLimit.h"
#include "support/TestApp.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementTest, TheWindowOpensWhereAndAsLargeAsItWasClosedInsideTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QRect closed;
        // False where the window has to be moved or shrunk; then only its lying inside the screen
        // is checked.
        bool restoredExactly;
    };
    // On a 1920 by 1080 screen at the origin, bottomRight() is (1919, 1079), so the second case
    // starts at (2819, 1779) and no part of it touches the screen.
    const Case cases[] = {
        {"a place on the screen", QRect(screen.topLeft() + QPoint(60, 40), QSize(500, 400)), true},
        {"a place on a monitor that is gone", QRect(screen.bottomRight() + QPoint(900, 700), QSize(500, 400)),
         false},
        {"larger than this screen", QRect(screen.topLeft(), screen.size() * 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempPreferences preferences;
        {
            QWidget lastRun;
            lastRun.setGeometry(c.closed);
            lastRun.show();
            saveWindowPlacement(lastRun, preferences.store());
        }
        // The next start reads the preferences file afresh.
        const PreferenceStore reopened(preferences.path());
        QWidget window;
        restoreWindowPlacement(window, reopened);
        window.show();
        if (c.restoredExactly) {
            EXPECT_EQ(window.geometry(), c.closed);
        } else {
            // Wholly on this screen, its title bar too.
            EXPECT_TRUE(screen.contains(window.geometry()));
            EXPECT_GE(window.frameGeometry().top(), screen.top());
        }
    }
}

// The first start, with nothing kept: the usual size is brought inside a smaller screen, and a
// smaller usual size is left as it is.
TEST(WindowPlacementTest, TheFirstWindowIsNoLargerThanTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QSize usual : {screen.size() * 2, QSize(300, 200)}) {
        SCOPED_TRACE(usual.width());
        TempPreferences preferences;
        QWidget window;
        window.resize(usual);
        restoreWindowPlacement(window, preferences.store());
        EXPECT_LE(window.width(), screen.width());
        // Strictly less, unlike the width: a window as high as the whole available area would
        // leave no room for its title bar.
        EXPECT_LT(window.height(), screen.height());
        if (usual.width() < screen.width()) {
            EXPECT_EQ(window.size(), usual);
        }
    }
}

TEST(WindowPlacementTest, TheMainWindowKeepsItsPlaceFromOneRunToTheNext) {
    TestApp app;
    {
        MainWindow lastRun;
        lastRun.showMaximized();
        // The window system may maximize with a delay, and closing sooner could store the state
        // from before.
        ASSERT_TRUE(TestApp::waitUntil([&] { return lastRun.isMaximized(); }));
        lastRun.close();
    }
    PreferenceStore reopened(app.preferences().path());
    // Has to stand before the second MainWindow is made, so that this window reads the reopened
    // store.
    ProgramInstance<PreferenceStore>::ScopedOverride nextStart(reopened);
    MainWindow window;
    window.show();
    EXPECT_TRUE(TestApp::waitUntil([&] { return window.isMaximized(); }));
}

TEST(WindowPlacementTest, ADiskThatRefusesThePlaceStillLetsTheWindowClose) {
    TempPreferences preferences;
    QWidget window;
    window.show();
    // Set only after the preferences and the window exist, so that the save is what meets the
    // limit. Locals are destroyed in reverse order, so it is also lifted before they are cleaned
    // up.
    const FileSizeLimit full(1);
    EXPECT_NO_THROW(saveWindowPlacement(window, preferences.store()));
}

}  // namespace
