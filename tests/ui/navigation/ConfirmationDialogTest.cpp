/*
 * Drives ConfirmationDialog with real key events to show that neither Enter nor an immediate Space
 * confirms. The first test keeps the dialog on the stack and reads its result after the key; the
 * second opens it over a window and watches the confirm action and the dialog's lifetime.
 */
#include "ui/navigation/ConfirmationDialog.h"

#include "support/WaitForTask.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Enter never confirms what cannot be undone, wherever the keyboard is in the question.
TEST(ConfirmationDialogTest, EnterNeverConfirms) {
    for (const char* focused : {"", "confirmAccept", "confirmCancel"}) {
        SCOPED_TRACE(focused);
        ConfirmationDialog dialog(QStringLiteral("Delete customer"), QStringLiteral("Delete Ali?"),
                                  QStringLiteral("Delete"), nullptr);
        // The dialog lives on the stack and is read after it closes, so closing must not delete
        // it.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // An empty name leaves the focus where the dialog itself put it on opening.
        if (*focused) {
            dialog.findChild<QPushButton*>(QString::fromLatin1(focused))->setFocus();
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Return);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // A dialog that ignored Enter would also not be accepted, so it must have closed as well.
        EXPECT_FALSE(dialog.isVisible());
    }
}

// Space presses the focused button: the question opens on Cancel, so a Space right away keeps the data.
TEST(ConfirmationDialogTest, OpensOnCancelAndSpaceCancels) {
    QWidget window;
    window.resize(600, 400);
    window.show();
    auto* dialog = new ConfirmationDialog(QStringLiteral("Delete customer"), QStringLiteral("Delete Ali?"),
                                          QStringLiteral("Delete"), &window);
    bool confirmed = false;
    dialog->setConfirmAction([&confirmed] { confirmed = true; });
    // Becomes null if closing deletes the dialog, so the wait below never follows a dangling
    // pointer.
    const QPointer<ConfirmationDialog> open(dialog);
    // Unlike exec(), open() returns at once, so the test can go on to send keys.
    dialog->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));

    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("confirmCancel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(waitUntil([&] { return !open || !open->isVisible(); }));
}

}  // namespace
