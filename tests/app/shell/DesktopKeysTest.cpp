/*
 * Sends real key presses and clicks to the running app's window and checks what they open, close
 * or focus. The fixture starts the app with one customer and offers lookups that return only
 * visible widgets, because closed dialogs and pages on their way out can linger with the same
 * object name. Opening and closing takes effect through the event loop, so tests wait for a dialog
 * to appear or go before they read the location or the focus. Focus checks also need an active
 * window, which is why the window is activated before focus is set.
 */
#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "support/TestApp.h"
#include "ui/widgets/SnackbarHost.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The exact Malay text shown after the first of the two back presses; the app runs here in its
// default language.
const QString exitHint = QStringLiteral("Tekan butang kembali sekali lagi untuk keluar.");

class DesktopKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.start();
        // The customers screen shows its search field once there is a customer.
        app.scope().read(customersRepositoryProvider).insertCustomer({.fullName = "Ali", .phone = "60123456789"});
    }

    QString snackbar() { return SnackbarHost::of(&app.window())->currentText(); }
    // A closed dialog may linger until its deferred deletion, so only a shown one counts.
    QDialog* visibleDialog(const QString& objectName) {
        for (auto* dialog : app.window().findChildren<QDialog*>(objectName)) {
            if (dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }
    // Waits for the dialog to become visible. If the time runs out the result is null, so callers
    // check it before sending keys to it.
    QDialog* shownDialog(const QString& objectName) {
        QDialog* found = nullptr;
        TestApp::waitUntil([&] { return (found = visibleDialog(objectName)) != nullptr; });
        return found;
    }
    // True once no visible dialog has the name, whether it was only hidden or already deleted.
    bool gone(const QString& objectName) {
        return TestApp::waitUntil([&] { return !visibleDialog(objectName); });
    }
    // Opens the drawer from the customers screen, whose search field has the keyboard.
    QDialog* openDrawerOverSearch() {
        // The drawer test calls this twice, and the second time the customers screen is already
        // open.
        if (app.router().currentLocation() != "/customers") {
            app.router().go("/customers");
            EXPECT_TRUE(app.waitForLocation("/customers"));
        }
        EXPECT_TRUE(TestApp::waitUntil([&] { return search() != nullptr; }));
        app.window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app.window()));
        // The field must have the focus before the drawer opens, since the drawer test checks that
        // the focus comes back to it.
        search()->setFocus();
        shownMenuButton()->click();
        return shownDialog("appDrawer");
    }
    // The page below may still be on its way out with its own app bar.
    QToolButton* shownMenuButton() {
        for (auto* button : app.window().findChildren<QToolButton*>("appBarMenu")) {
            if (button->isVisible()) {
                return button;
            }
        }
        return nullptr;
    }
    QLineEdit* search() {
        for (auto* field : app.window().findChildren<QLineEdit*>("customerSearch")) {
            if (field->isVisible()) {
                return field;
            }
        }
        return nullptr;
    }

    TestApp app;
};

TEST_F(DesktopKeysTest, EscapeOnTheHomeScreenDoesNothingAndNeverCountsTowardLeaving) {
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_TRUE(snackbar().isEmpty());
    // The explicit back action keeps its two-press exit rule; an Escape between does not complete it.
    QTest::keyClick(&app.window(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(snackbar(), exitHint);
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    EXPECT_TRUE(app.window().isVisible());
}

TEST_F(DesktopKeysTest, EscapeClosesThePageOnTop) {
    for (const char* location : {"/customers", "/settings", "/about"}) {
        SCOPED_TRACE(location);
        // Pushed on top of the home page and not opened with go(), so that closing it leads back
        // to home. Each round thus ends where the next one starts.
        app.router().push(QString::fromLatin1(location));
        ASSERT_TRUE(app.waitForLocation(QString::fromLatin1(location)));
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        EXPECT_TRUE(app.waitForLocation("/"));
    }
}

TEST_F(DesktopKeysTest, TheDrawerClosesOnEscapeOrAClickOutsideAndTheKeyboardReturnsToThePage) {
    const std::function<void(QDialog*)> closers[] = {
        [](QDialog* drawer) { QTest::keyClick(drawer, Qt::Key_Escape); },
        [this](QDialog* drawer) {
            // A point to the right of the drawer: with a drawer 300 wide the click lands at (500,
            // 300) of the window.
            QTest::mouseClick(&app.window(), Qt::LeftButton, {}, QPoint(drawer->width() + 200, 300));
        },
    };
    for (const auto& close : closers) {
        // The comparison of addresses works because close is a reference to the array element; a
        // copy would never match.
        SCOPED_TRACE(&close == &closers[0] ? "Escape" : "click outside");
        QDialog* drawer = openDrawerOverSearch();
        ASSERT_NE(drawer, nullptr);
        close(drawer);
        ASSERT_TRUE(gone("appDrawer"));
        // Closing the drawer must not count as going back, so the page beneath stays.
        EXPECT_EQ(app.router().currentLocation(), "/customers");
        // The window's own focus widget: the one that has the keyboard once the window is active again
        // (a display server without a window manager may leave no window active after a popup).
        EXPECT_TRUE(TestApp::waitUntil([&] { return app.window().focusWidget() == search(); }));
    }
}

TEST_F(DesktopKeysTest, CtrlNOpensTheQuickAddSheetAndCtrlFTheSearch) {
    QTest::keyClick(&app.window(), Qt::Key_N, Qt::ControlModifier);
    QDialog* sheet = shownDialog("actionSheet");
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_Escape);
    ASSERT_TRUE(gone("actionSheet"));

    app.router().go("/customers");
    ASSERT_TRUE(app.waitForLocation("/customers"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return search() != nullptr; }));
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    search()->setText("Siti");
    // Moves the focus off the search field, so that only Ctrl+F can have brought it back.
    shownMenuButton()->setFocus();
    QTest::keyClick(&app.window(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search()->hasFocus());
    // The old text is selected as well, so typing replaces it.
    EXPECT_EQ(search()->selectedText(), "Siti");
}

TEST_F(DesktopKeysTest, InTheQuickAddSheetTheArrowsMoveAndEnterChoosesTheEntryWithTheKeyboard) {
    QTest::keyClick(&app.window(), Qt::Key_N, Qt::ControlModifier);
    QDialog* sheet = shownDialog("actionSheet");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    // Sends the key to the sheet's native window and not to a chosen widget, so Qt delivers it to
    // whichever widget has the focus, as it does for a real key press. Returns the name of the
    // widget focused afterwards, or an empty string if there is none.
    const auto press = [sheet](Qt::Key key) {
        QTest::keyClick(sheet->windowHandle(), key);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    // The first Down lands on the first entry and the second moves on. Up then goes back, and the
    // last Down ends on the order entry, so Return has to choose something other than the first.
    EXPECT_EQ(press(Qt::Key_Down), "quickAddCustomer");
    EXPECT_EQ(press(Qt::Key_Down), "quickAddOrder");
    EXPECT_EQ(press(Qt::Key_Up), "quickAddCustomer");
    ASSERT_EQ(press(Qt::Key_Down), "quickAddOrder");

    // The entry with the keyboard, not the sheet's first.
    press(Qt::Key_Return);

    ASSERT_TRUE(gone("actionSheet"));
    // The editor opens only after the sheet has closed, and the current page may be null for a
    // moment, so both are covered by waiting.
    EXPECT_TRUE(TestApp::waitUntil([&] {
        QWidget* page = app.router().currentPage();
        return page && page->objectName() == "orderEditorScreen";
    }));
}

}  // namespace
