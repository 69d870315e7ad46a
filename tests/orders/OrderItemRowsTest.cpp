/*
 * Drives the item rows of an open order editor with mouse, keyboard and wheel events. A row starts
 * as a painted widget without children and builds its fields when the mouse, the focus or a press
 * gets to it; its drop-downs turn into combo boxes later still, when they are used. The tests
 * store an order, open an editor on it, wait for its rows and then act on some of them. They check
 * that the reached rows work and that the others stay unbuilt and keep their values.
 */
#include "OrderEditorFixture.h"

#include "orders/LazyComboBox.h"
#include "orders/OrderEditorScreen.h"
#include "orders/OrderItemsCard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// The rows of an order with many items: drawn until reached, then used like any form.
class OrderItemRowsTest : public OrderEditorFixture {
protected:
    // An editor shown on a stored order of the given number of items, once they have arrived.
    OrderEditorScreen* openOrderOf(int items) {
        const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
        profile = addProfile(ali, QStringLiteral("Baju"));
        order = addOrder(ali, profile, QStringLiteral("Item 1"), QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
        for (int item = 1; item <= items; ++item) {
            addItem(order, QStringLiteral("Item %1").arg(item));
        }
        // There is no WHERE clause, so this prices every item in the database. It has to run after
        // the items are added and before the editor reads them. Both columns get the same amount,
        // which lets a test compare the two fields without knowing how they are formatted.
        db().connection().execute(QStringLiteral("UPDATE order_items SET unit_price = %1, line_total = %1")
                                      .arg(storedUnitPrice));
        OrderEditorScreen* editor = openEditor({.customerId = ali, .profileId = profile, .order = storedOrder(order)});
        // The items arrive some time after the editor opens. ASSERT cannot be used in a function
        // that returns a value, so a timeout is recorded here and the test goes on.
        EXPECT_TRUE(TestApp::waitUntil([&] { return int(rows(editor).size()) == items; }));
        return editor;
    }

    // The page scrolls to the row and the mouse moves into it.
    static void reach(OrderItemRow* row) {
        // Scroll areas can be nested, so the walk goes up to the window and scrolls each one it
        // meets.
        for (QWidget* above = row->parentWidget(); above; above = above->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(above)) {
                scroll->ensureWidgetVisible(row);
            }
        }
        // From outside the rows: a row scrolled to where the mouse was has not been entered yet.
        QTest::mouseMove(row->window(), QPoint(1, 1));
        QTest::mouseMove(row, QPoint(row->width() / 2, 4));
        // A line edit inside the row is the sign that its fields have been built.
        EXPECT_TRUE(TestApp::waitUntil([&] { return row->findChild<QLineEdit*>() != nullptr; }));
    }

    // The pixels of two pictures of the same size that differ by more than the smoothing of an edge.
    static int pixelsApart(const QImage& one, const QImage& other) {
        EXPECT_EQ(one.size(), other.size());
        int apart = 0;
        for (int y = 0; y < std::min(one.height(), other.height()); ++y) {
            // EXPECT_EQ does not stop the function, so the smaller of the two sizes keeps the
            // reads inside both pictures when they differ.
            for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
                const QColor a = one.pixelColor(x, y);
                const QColor b = other.pixelColor(x, y);
                // The channel that differs most decides: greys of 200 and 176 are 24 apart and
                // count as equal, 200 and 175 count as different.
                const int difference = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                                 std::abs(a.blue() - b.blue())});
                apart += difference > 24 ? 1 : 0;
            }
        }
        return apart;
    }

    // A drawn row has no child widgets at all, so a single one means it is built.
    static bool isBuilt(const OrderItemRow* row) { return !row->findChildren<QWidget*>().isEmpty(); }

    // The type matters as much as the name: a used drop-down has a QComboBox under the same object
    // name, which this does not find.
    static LazyComboBox* dropDown(QWidget* row, const char* name) {
        return row->findChild<LazyComboBox*>(QString::fromLatin1(name));
    }

    // A double holds this fraction exactly, so it comes back unchanged after being written into
    // SQL as text.
    static constexpr double storedUnitPrice = 12.5;
    // Both ids are 0 until openOrderOf fills them in.
    std::int64_t profile = 0;
    std::int64_t order = 0;
};

TEST_F(OrderItemRowsTest, ManyItemsAreDrawnAndBuildTheirFieldsWhenReached) {
    OrderEditorScreen* editor = openOrderOf(20);
    ASSERT_NE(editor, nullptr);
    std::vector<OrderItemRow*> shown = rows(editor);
    for (OrderItemRow* row : shown) {
        EXPECT_FALSE(isBuilt(row));
    }
    // Items are numbered from 1 and rows from 0. The row answers from its own values here, before
    // it has any field to read.
    EXPECT_EQ(shown[3]->values().description, QStringLiteral("Item 4"));

    reach(shown[3]);
    EXPECT_EQ(field(shown[3], "itemDescription")->text(), QStringLiteral("Item 4"));
    EXPECT_EQ(field(shown[3], "itemUnitPrice")->text(), field(shown[3], "itemLineTotal")->text());
    EXPECT_EQ(shown[3]->findChildren<QComboBox*>().size(), 0);
    // Until used, a drop-down shows its row's value all the same.
    EXPECT_EQ(dropDown(shown[3], "itemType")->currentText(), QStringLiteral("Garment"));
    EXPECT_EQ(dropDown(shown[3], "itemProfile")->currentText(), QStringLiteral("No measurement profile selected"));
    EXPECT_FALSE(editor->hasUnsavedChanges()) << "reaching a row changes nothing";

    // The click has to do two things at once: make the combo box and open its list.
    QTest::mouseClick(dropDown(shown[3], "itemType"), Qt::LeftButton);
    ASSERT_TRUE(TestApp::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QComboBox* type = shown[3]->findChild<QComboBox*>(QStringLiteral("itemType"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->count(), 2);
    type->hidePopup();
    const int product = type->findData(productItemType);
    type->setCurrentIndex(product);
    // QComboBox emits activated for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to stand for a pick from the list.
    emit type->activated(product);
    EXPECT_EQ(shown[3]->itemType(), productItemType);
    // A product is not made to measure: the row gives no profile and its profile drop-down is
    // switched off.
    EXPECT_FALSE(shown[3]->profileId());
    EXPECT_FALSE(dropDown(shown[3], "itemProfile")->isEnabled());
    EXPECT_TRUE(editor->hasUnsavedChanges());
    EXPECT_EQ(shown[4]->itemType(), garmentItemType) << "the rows share the list, not the choice";
    EXPECT_FALSE(isBuilt(shown[4]));

    // The rows never reached are saved as they were stored.
    QPointer<OrderEditorScreen> closing = editor;
    save(editor);
    ASSERT_TRUE(waitClosed(closing));
    StatementUse items = db().connection().use(
        QStringLiteral("SELECT description, item_type, unit_price FROM order_items WHERE order_id = ? ORDER BY id"),
        {order});
    // Item 4 is the row at index 3, the one turned into a product above; the other nineteen must
    // still be garments.
    for (int item = 1; item <= 20; ++item) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(items->step());
        EXPECT_EQ(items->textAt(0), QStringLiteral("Item %1").arg(item));
        EXPECT_EQ(items->textAt(1), item == 4 ? productItemType : garmentItemType);
        EXPECT_DOUBLE_EQ(items->doubleAt(2), storedUnitPrice);
    }
    EXPECT_FALSE(items->step());
}

TEST_F(OrderItemRowsTest, ADrawnRowLooksLikeTheRowItBecomes) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t id = addOrder(ali, baju, QStringLiteral("Kurta"), QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
    addItem(id, QStringLiteral("Kurta"), 2);
    addItem(id, QStringLiteral("Butang"), 12);
    // The stored totals agree with quantity times price, 2 × 45 = 90 and 12 × 0.5 = 6, so a total
    // worked out again would show the same text. One row is a garment with a profile and the other
    // a product, which covers both looks.
    db().connection().execute(QStringLiteral("UPDATE order_items SET unit_price = 45, line_total = 90, profile_id = %1 "
                                             "WHERE description = 'Kurta';"
                                             "UPDATE order_items SET item_type = 'product', unit_price = 0.5, "
                                             "line_total = 6 WHERE description = 'Butang'")
                                  .arg(baju));
    OrderEditorScreen* editor = openEditor({.customerId = ali, .profileId = baju, .order = storedOrder(id)});
    ASSERT_TRUE(TestApp::waitUntil([&] { return rows(editor).size() == 2; }));
    // Once the customer's profiles are there, the garment row shows its own.
    auto* card = editor->findChild<OrderItemsCard*>();
    ASSERT_TRUE(TestApp::waitUntil([&] { return card->deliveredProfileIds().has_value(); }));
    // Work still queued after the profiles arrive could repaint a row between the two pictures.
    runUntilIdle();
    for (OrderItemRow* row : rows(editor)) {
        SCOPED_TRACE(row->values().description.toStdString());
        // The order matters: reach builds the fields, and a picture taken afterwards would compare
        // the built row with itself.
        const QImage drawn = row->grab().toImage();
        reach(row);
        EXPECT_EQ(pixelsApart(row->grab().toImage(), drawn), 0);
    }
}

TEST_F(OrderItemRowsTest, TheKeyboardGoesThroughARowInOrder) {
    OrderEditorScreen* editor = openOrderOf(3);
    ASSERT_NE(editor, nullptr);
    // Without an active window QApplication::focusWidget() is null, and the key presses below
    // would have no target.
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    OrderItemRow* row = rows(editor)[1];
    reach(rows(editor)[0]);
    // The profile comes last in a row, after the line total. The first Tab therefore stays in row
    // 0 and the second crosses into row 1.
    field(rows(editor)[0], "itemLineTotal")->setFocus();
    // Tab goes on into a row that is only drawn, which builds its fields in their place.
    const char* expected[] = {"itemProfile", "itemType", "removeItem", "itemDescription", "itemQuantity",
                              "itemUnitPrice", "itemLineTotal", "itemProfile"};
    QWidget* owner = rows(editor)[0];
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        // The widget with the focus is asked for again before each key, because building a row or
        // a combo box changes which one it is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(name));
        // itemType is the first stop of a row, so from this name on the focus must be inside row
        // 1.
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

TEST_F(OrderItemRowsTest, BackTabIntoADrawnRowLandsOnItsLastField) {
    OrderEditorScreen* editor = openOrderOf(3);
    ASSERT_NE(editor, nullptr);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    OrderItemRow* drawn = rows(editor)[0];
    // Built after the row below it, the reached row keeps its place in the keyboard's order.
    reach(rows(editor)[2]);
    reach(rows(editor)[1]);
    field(rows(editor)[1], "itemDescription")->setFocus();
    // Two steps back inside row 1: from the description to the remove button, then to the type,
    // its first stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("itemType"));
    // Row 0 has no fields until this key. Coming from behind, the focus must build them and land
    // on the last one, not the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(focused->objectName(), QStringLiteral("itemProfile"));
    EXPECT_TRUE(drawn->isAncestorOf(focused));
}

TEST_F(OrderItemRowsTest, APressOnADrawnRowGoesToTheFieldUnderIt) {
    OrderEditorScreen* editor = openOrderOf(4);
    ASSERT_NE(editor, nullptr);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    // Every row has the same shape: a reached row tells where a drawn row's description is.
    reach(rows(editor)[0]);
    const QPoint description = field(rows(editor)[0], "itemDescription")->geometry().center();

    OrderItemRow* clicked = rows(editor)[2];
    // The click is sent to the row itself, as its field does not exist yet. One press has to build
    // the fields and give the focus to the one at that point.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, description);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, field(clicked, "itemDescription"));

    OrderItemRow* rightClicked = rows(editor)[3];
    // The event carries the same point twice, in the row's coordinates and in those of the screen.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, description, rightClicked->mapToGlobal(description));
    QSpontaneKeyEvent::setSpontaneous(&rightClick);
    qApp->notify(rightClicked, &rightClick);
    ASSERT_TRUE(TestApp::waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    // A menu left open would take the input of whatever comes next.
    QApplication::activePopupWidget()->close();
    EXPECT_FALSE(editor->hasUnsavedChanges());
}

TEST_F(OrderItemRowsTest, TheWheelScrollsPastWhatItHasNotReached) {
    OrderEditorScreen* editor = openOrderOf(6);
    ASSERT_NE(editor, nullptr);
    reach(rows(editor)[2]);
    QScrollBar* scroll = editor->findChild<QScrollArea*>()->verticalScrollBar();
    const struct {
        const char* what;
        QWidget* target;
    } cases[] = {{"an unused drop-down", dropDown(rows(editor)[2], "itemType")}, {"a drawn row", rows(editor)[4]}};
    for (const auto& [what, target] : cases) {
        SCOPED_TRACE(what);
        // Read anew for each case, since the case before has already scrolled the page.
        const int before = scroll->value();
        const QPointF centre = QRectF(target->rect()).center();
        // 120 is one notch of a common wheel, and the minus sign means towards the user, which
        // scrolls down.
        QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the window system sends it: only such events travel on to the parents.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(target, &wheel);
        // This needs room left below the visible part: with too few items the page could not
        // scroll and the value would stay.
        EXPECT_GT(scroll->value(), before);
    }
    // A plain QComboBox changes its choice when the wheel turns over it; an unused drop-down must
    // keep its own and must not become one either.
    EXPECT_EQ(dropDown(rows(editor)[2], "itemType")->currentIndex(), 0);
    EXPECT_EQ(rows(editor)[2]->findChild<QComboBox*>(), nullptr);
    EXPECT_FALSE(isBuilt(rows(editor)[4]));
}

}  // namespace
