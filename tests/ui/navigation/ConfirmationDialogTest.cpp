#include "ui/navigation/ConfirmationDialog.h"

#include <QApplication>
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
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (*focused) {
            dialog.findChild<QPushButton*>(QString::fromLatin1(focused))->setFocus();
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Return);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
}

}  // namespace
