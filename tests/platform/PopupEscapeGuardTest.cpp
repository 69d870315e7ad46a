/*
 * Opens a drop-down, a completer list and a menu in turn, sends Escape to each and checks that the
 * popup closes while its host stays. The same run is made on a plain window, whose Escape shortcut
 * counts page closings, and in a window-modal dialog, which Escape would reject. What "stays"
 * means is passed in as a function, so the shared run knows nothing of pages or dialogs.
 */
#include "support/WaitForTask.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One popup list of each kind, on a page or in a dialog.
struct Popups {
    explicit Popups(QWidget* host)
        : combo(new QComboBox(host)), edit(new QLineEdit(host)), menu(new QMenu(host)) {
        combo->addItems({"Baju Kurung", "Baju Melayu"});
        // Both entries start with "Baju", the text typed later, so the completer has matches to
        // list.
        edit->setCompleter(new QCompleter(QStringList{"Baju Kurung", "Baju Melayu"}, edit));
        menu->addAction("Padam");
        auto* layout = new QVBoxLayout(host);
        layout->addWidget(combo);
        layout->addWidget(edit);
    }

    // Opens each in turn, presses Escape as the keyboard does (an open popup has the keyboard) and
    // checks that the popup closed and that the host still stands.
    void closeEachWithEscape(const std::function<bool()>& hostStands) {
        const struct {
            const char* popup;
            std::function<void()> open;
        } cases[] = {
            {"drop-down", [this] { combo->showPopup(); }},
            {"completer",
             [this] {
                 edit->setFocus();
                 QTest::keyClicks(edit, "Baju");
             }},
            {"menu", [this] { menu->popup(edit->mapToGlobal(QPoint(0, 0))); }},
        };
        for (const auto& row : cases) {
            SCOPED_TRACE(row.popup);
            row.open();
            // The next line dereferences the popup, so a popup that never opens must end the run
            // here. ASSERT leaves only this method; the calling test goes on with its own lines.
            ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
            // Sent to the native window, not the widget, so the key takes the route of real input,
            // shortcut handling included.
            QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
            runUntilIdle();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(hostStands());
        }
        // Escape dropped the list without completing or clearing what was typed.
        EXPECT_EQ(edit->text(), "Baju");
    }

    QComboBox* combo;
    QLineEdit* edit;
    QMenu* menu;
};

// A window that closes its page on Escape, as the program's main window does.
class PopupEscapeGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), &window), &QShortcut::activated, &window,
                         [this] { ++pagesClosed; });
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    int pagesClosed = 0;
};

TEST_F(PopupEscapeGuardTest, OnAPageEscapeClosesTheOpenPopupListAndNotThePage) {
    Popups popups(&window);
    popups.closeEachWithEscape([this] { return pagesClosed == 0; });
}

TEST_F(PopupEscapeGuardTest, InADialogEscapeClosesTheOpenPopupListAndNotTheDialog) {
    QDialog dialog(&window);
    Popups popups(&dialog);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    popups.closeEachWithEscape([&] { return dialog.isVisible() && pagesClosed == 0; });

    // With no popup open the same key must now reach the dialog and reject it, which shows that
    // the earlier presses were not simply swallowed.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(pagesClosed, 0);
}

}  // namespace
