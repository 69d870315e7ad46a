#include "OrderEditorFixture.h"

#include "orders/LazyComboBox.h"
#include "orders/OrderEditorScreen.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// The rows of an order with many items: light to build, used like any form.
class OrderItemRowsTest : public OrderEditorFixture {
protected:
    // An editor shown on a stored order of the given number of items, once they have arrived.
    OrderEditorScreen* openOrderOf(int items) {
        const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
        profile = addProfile(ali, QStringLiteral("Baju"));
        const std::int64_t id = addOrder(ali, profile, QStringLiteral("Item 1"), QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
        for (int item = 1; item <= items; ++item) {
            addItem(id, QStringLiteral("Item %1").arg(item));
        }
        OrderEditorScreen* editor = openEditor({.customerId = ali, .profileId = profile, .order = storedOrder(id)});
        EXPECT_TRUE(TestApp::waitUntil([&] { return int(rows(editor).size()) == items; }));
        return editor;
    }

    static LazyComboBox* dropDown(QWidget* row, const char* name) {
        return row->findChild<LazyComboBox*>(QString::fromLatin1(name));
    }

    std::int64_t profile = 0;
};

TEST_F(OrderItemRowsTest, ManyItemsBuildNoComboBoxUntilOneIsUsed) {
    OrderEditorScreen* editor = openOrderOf(20);
    ASSERT_NE(editor, nullptr);
    std::vector<OrderItemRow*> shown = rows(editor);
    int comboBoxes = 0;
    for (OrderItemRow* row : shown) {
        comboBoxes += int(row->findChildren<QComboBox*>().size());
    }
    EXPECT_EQ(comboBoxes, 0);
    // Until used, a drop-down shows its row's value all the same.
    EXPECT_EQ(dropDown(shown[3], "itemType")->currentText(), QStringLiteral("Garment"));
    EXPECT_EQ(dropDown(shown[3], "itemProfile")->currentText(), QStringLiteral("No measurement profile selected"));

    QTest::mouseClick(dropDown(shown[3], "itemType"), Qt::LeftButton);
    ASSERT_TRUE(TestApp::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QComboBox* type = shown[3]->findChild<QComboBox*>(QStringLiteral("itemType"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->count(), 2);
    type->hidePopup();
    const int product = type->findData(productItemType);
    type->setCurrentIndex(product);
    emit type->activated(product);
    EXPECT_EQ(shown[3]->itemType(), productItemType);
    EXPECT_FALSE(shown[3]->profileId());
    EXPECT_FALSE(dropDown(shown[3], "itemProfile")->isEnabled());
    EXPECT_TRUE(editor->hasUnsavedChanges());
    EXPECT_EQ(shown[4]->itemType(), garmentItemType) << "the rows share the list, not the choice";
}

TEST_F(OrderItemRowsTest, TheKeyboardGoesThroughARowInOrder) {
    OrderEditorScreen* editor = openOrderOf(3);
    ASSERT_NE(editor, nullptr);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    OrderItemRow* row = rows(editor)[1];
    QLineEdit* previousTotal = field(rows(editor)[0], "itemLineTotal");
    previousTotal->setFocus();
    const char* expected[] = {"itemProfile", "itemType", "removeItem", "itemDescription", "itemQuantity",
                              "itemUnitPrice", "itemLineTotal", "itemProfile"};
    QWidget* owner = rows(editor)[0];
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(name));
        if (QLatin1String(name) == QLatin1String("itemType")) {
            owner = row;
        }
        EXPECT_TRUE(owner->isAncestorOf(focused));
    }
    // Reached by the keyboard, a drop-down is a combo box in its place, and back-tab leaves it in order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("itemLineTotal"));
    EXPECT_TRUE(row->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(OrderItemRowsTest, TheWheelScrollsPastAnUnusedDropDown) {
    OrderEditorScreen* editor = openOrderOf(6);
    ASSERT_NE(editor, nullptr);
    LazyComboBox* type = dropDown(rows(editor)[2], "itemType");
    QScrollBar* scroll = editor->findChild<QScrollArea*>()->verticalScrollBar();
    const int before = scroll->value();
    const QPointF centre = QRectF(type->rect()).center();
    QWheelEvent wheel(centre, type->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // As the window system sends it: only such events travel on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(type, &wheel);
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(type->findChild<QComboBox*>(), nullptr);
    EXPECT_GT(scroll->value(), before);
}

}  // namespace
