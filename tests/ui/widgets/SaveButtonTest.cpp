/*
 * Checks that Ctrl+S, typed into a field, clicks the save button on the visible page of a stack,
 * and that a button in its saving state ignores it until saving ends.
 */
#include "ui/widgets/SaveButton.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Ctrl+S presses the Save button of the editor that is shown, and only while it is enabled.
TEST(SaveButtonTest, CtrlSSavesTheShownEditorWhileSavingIsPossible) {
    QStackedWidget pages;
    auto* shown = new QWidget;
    auto* field = new QLineEdit(shown);
    auto* save = new SaveButton(shown);
    auto* layout = new QVBoxLayout(shown);
    layout->addWidget(withSaveBar(field, save, shown));
    auto* hidden = new QWidget;
    auto* hiddenSave = new SaveButton(hidden);
    // The first page added to a QStackedWidget becomes the current one, so the second page and its
    // button stay hidden.
    pages.addWidget(shown);
    pages.addWidget(hidden);
    pages.show();
    pages.activateWindow();
    // Keyboard shortcuts work only in the active window, so no key is sent before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pages));
    field->setFocus();
    QSignalSpy saved(save, &QPushButton::clicked);
    QSignalSpy hiddenSaved(hiddenSave, &QPushButton::clicked);

    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(hiddenSaved.count(), 0);

    save->setSaving(true);
    EXPECT_EQ(save->text(), "Saving...");
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 1);
    save->setSaving(false);
    EXPECT_EQ(save->text(), "Save");
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 2);
}

}  // namespace
