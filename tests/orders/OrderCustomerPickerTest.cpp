/*
 * Drives the customer picker of the order editor by keyboard and checks that its highlighted row
 * is readable. SetUp stores two customers and opens the editor; openPicker then clicks the
 * customer tile and hands over the dialog once its list is filled. Choosing a customer closes the
 * picker, after which chosenName reads the result from the editor page.
 */
#include "OrderEditorFixture.h"

#include "orders/OrderEditorScreen.h"
#include "support/Contrast.h"
#include "support/InEachTheme.h"

#include <QListWidget>
#include <QTest>

namespace {

class OrderCustomerPickerTest : public OrderEditorFixture {
protected:
    void SetUp() override {
        OrderEditorFixture::SetUp();
        addCustomer(QStringLiteral("Siti Aminah"), QStringLiteral("0111111111"));
        addCustomer(QStringLiteral("Abu Bakar"), QStringLiteral("0122222222"));
        editor_ = openEditor();
        ASSERT_TRUE(editor_);
    }

    // The picker once it shows both customers.
    QDialog* openPicker() {
        editor_->findChild<QPushButton*>(QStringLiteral("orderCustomerTile"))->click();
        auto* picker = waitFor<QDialog>(QStringLiteral("orderCustomerPicker"));
        // The list is polled apart from the dialog, because finding the dialog does not prove its
        // rows are there. The 2 matches the customers added in SetUp; a test that adds more must
        // change it.
        if (picker && TestApp::waitUntil([&] { return list(picker)->count() == 2; })) {
            return picker;
        }
        return nullptr;
    }

    static QListWidget* list(QDialog* picker) {
        return picker->findChild<QListWidget*>(QStringLiteral("customerPickerList"));
    }

    static QLineEdit* search(QDialog* picker) {
        return picker->findChild<QLineEdit*>(QStringLiteral("customerPickerSearch"));
    }

    QString chosenName() {
        auto* name = editor_->findChild<QLabel*>(QStringLiteral("orderCustomerName"));
        // Waits for the placeholder to give way. If it never does, the placeholder is returned and
        // the caller's comparison fails showing it.
        TestApp::waitUntil([&] { return name->text() != QStringLiteral("Select customer"); });
        return name->text();
    }

    QPointer<OrderEditorScreen> editor_;
};

TEST_F(OrderCustomerPickerTest, TypingSearchesAndEnterChoosesTheOnlyMatch) {
    QDialog* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->focusWidget(), search(picker));
    QTest::keyClicks(picker->focusWidget(), QStringLiteral("abu"));
    EXPECT_EQ(search(picker)->text(), QStringLiteral("abu"));
    // Enter must wait for the filter: "abu" fits Abu Bakar but not Siti Aminah, so one row means
    // the search has taken effect.
    ASSERT_TRUE(TestApp::waitUntil([&] { return list(picker)->count() == 1; }));
    QTest::keyClick(search(picker), Qt::Key_Return);
    ASSERT_TRUE(waitGone(QStringLiteral("orderCustomerPicker")));
    EXPECT_EQ(chosenName(), QStringLiteral("Abu Bakar"));
}

TEST_F(OrderCustomerPickerTest, EnterChoosesTheHighlightedMatchAndDownMovesIntoTheList) {
    QDialog* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    QListWidget* rows = list(picker);
    EXPECT_EQ(rows->currentRow(), 0);
    // This first Down moves the focus and leaves the highlight on row 0; the second, sent to the
    // list, moves it to row 1.
    QTest::keyClick(search(picker), Qt::Key_Down);
    ASSERT_TRUE(rows->hasFocus());
    QTest::keyClick(rows, Qt::Key_Down);
    // The name is the first line of the row's text. It is read before Return closes the picker,
    // and from the row itself, so the test does not depend on how customers are sorted.
    const QString second = rows->item(1)->text().section(QLatin1Char('\n'), 0, 0);
    QTest::keyClick(rows, Qt::Key_Return);
    ASSERT_TRUE(waitGone(QStringLiteral("orderCustomerPicker")));
    EXPECT_EQ(chosenName(), second);
}

TEST_F(OrderCustomerPickerTest, TheHighlightedRowIsReadableInBothThemes) {
    inEachTheme([&](const ThemeColors&) {
        QDialog* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        QListWidget* rows = list(picker);
        const QImage row = rows->viewport()->grab(rows->visualItemRect(rows->currentItem())).toImage();
        EXPECT_GE(strongestContrast(row, commonestColour(row)), 4.5);
        picker->reject();
        // The old picker must be gone before the next theme's round, or the search by object name
        // could find it again.
        ASSERT_TRUE(waitGone(QStringLiteral("orderCustomerPicker")));
    });
}

}  // namespace
