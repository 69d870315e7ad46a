/*
 * Exercises adding, editing, deleting and contacting a customer by finding widgets by object name,
 * acting on them, and then comparing the screen and the database with what is expected. Where a
 * test needs existing rows it inserts them before going to /customers, waits for the customer's
 * tile, and acts on that tile through the shared list probe. Dialogs, list updates and launcher
 * answers arrive on later event-loop turns, so results are read after a wait or once the app is
 * idle. The refusal tests also check that a rejected save leaves the table and the typed text as
 * they were.
 */
#include "customers/CustomerScreensFixture.h"

#include "customers/QuickAddCustomerDialog.h"
#include "data/CustomersRepository.h"
#include "platform/TaskRunner.h"
#include "support/CustomerListProbe.h"
#include "support/FakeUrlLauncher.h"
#include "ui/preferences/LocaleNotifier.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/SnackbarHost.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

// Widgets are looked up by object name at run time, so renaming one in the UI shows up here as a
// failing test and not as a build error.
class CustomerDialogsTest : public CustomerScreensFixture {
protected:
    // Walks the whole path: dock button, action sheet, sheet entry, dialog. Gives null when the
    // button, the entry or the dialog does not turn up, so callers assert on the result before
    // using it. The label check does not stop the walk: a missing entry compares as an empty
    // string, is recorded as a failure, and chooseSheetEntry then decides the result.
    QDialog* openQuickAdd() {
        auto* add = waitFor<QAbstractButton>("dockAdd");
        if (!add) {
            return nullptr;
        }
        add->click();
        auto* entry = waitFor<QAbstractButton>("quickAddCustomer");
        EXPECT_EQ(entry ? entry->text() : QString(), "Add customer");
        return chooseSheetEntry("quickAddCustomer") ? waitFor<QDialog>("quickAddCustomerDialog") : nullptr;
    }
    // Replaces the field's whole content in one step instead of typing it, so QLineEdit sends
    // textChanged but not textEdited. A line edit with the given name is tried first and a
    // multi-line edit second; the name must belong to one of the two.
    static void fill(QDialog* dialog, const char* field, const QString& text) {
        if (auto* line = dialog->findChild<QLineEdit*>(QString::fromLatin1(field))) {
            line->setText(text);
        } else {
            dialog->findChild<QPlainTextEdit*>(QString::fromLatin1(field))->setPlainText(text);
        }
    }
    static void press(QDialog* dialog, const char* button) {
        dialog->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    }
    // Bound to the app of the fixture base, which is constructed before this member.
    CustomerListProbe list{app};

    // Reads the table afresh on each call, so it can be polled inside waitUntil. Going through the
    // repository also covers the mapping of NULL columns to nullopt.
    std::vector<Customer> customers() {
        return app.scope().read(customersRepositoryProvider).getAllCustomers();
    }
    // The table name is put into the SQL text because a placeholder can bind a value but not an
    // identifier; the id is bound as usual. It works only for tables that have a customer_id
    // column.
    std::int64_t rowsOf(const char* table, std::int64_t customerId) {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE customer_id = ?;").arg(QLatin1String(table)),
            customerId);
    }
};

// Covers trimming, phone normalisation and blank optional fields in one save.
TEST_F(CustomerDialogsTest, QuickAddFromTheDockNormalisesAndStores) {
    ASSERT_TRUE(go("/customers"));
    QDialog* dialog = openQuickAdd();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("customerDialogTitle")->text(), "Add customer");
    fill(dialog, "customerFullName", " Ali ");
    // Separators are dropped and the leading 0 becomes 60: "012-345 6789" is stored as
    // 60123456789.
    fill(dialog, "customerPhone", "012-345 6789");
    // Blanks alone count as no value, so this ends up as nullopt, just like the notes field that
    // is never touched.
    fill(dialog, "customerEmail", "   ");
    // Only the outer blanks go; the line break between the two address lines must survive.
    fill(dialog, "customerAddress", " Jalan 1\nTaman 2 ");
    press(dialog, "customerDialogSave");
    EXPECT_TRUE(waitGone("quickAddCustomerDialog"));

    const auto stored = customers();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].fullName, "Ali");
    EXPECT_EQ(stored[0].phone, "60123456789");
    EXPECT_EQ(stored[0].email, std::nullopt);
    EXPECT_EQ(stored[0].address, std::optional<QString>("Jalan 1\nTaman 2"));
    EXPECT_EQ(stored[0].notes, std::nullopt);
    // The list was opened before the save and is not reopened, so the tile can appear only if the
    // page follows changes to the table.
    ASSERT_TRUE(list.waitForTile("Ali"));
    EXPECT_EQ(list.subtitleOf("Ali"), "0 profiles • 0 active orders");
}

TEST_F(CustomerDialogsTest, QuickAddRefusalsShowInRedAndKeepTheDialog) {
    QDialog* dialog = openQuickAdd();
    ASSERT_NE(dialog, nullptr);
    // The label exists from the start and is merely hidden, so one pointer serves all the checks
    // below.
    auto* error = dialog->findChild<QLabel*>("customerDialogError");
    EXPECT_FALSE(error->isVisible());

    struct Case {
        const char* name;
        const char* phone;
    };
    // A phone outside the table's length rule is named under the field (below).
    const Case cases[] = {{"   ", "0123456789"}, {"Ali", "abc"}};
    // Both cases run in the same open dialog, so each round sets both fields again. The first
    // lacks a name; the second has a phone without a single digit, which counts as an empty one.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "name \"" << c.name << "\", phone \"" << c.phone << '"');
        fill(dialog, "customerFullName", c.name);
        fill(dialog, "customerPhone", c.phone);
        press(dialog, "customerDialogSave");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(error->isVisible());
        EXPECT_EQ(error->text(), "Please fill in the required fields.");
        // A style is applied to a widget lazily. Without this call the palette could still hold
        // the default colour when it is compared with the theme's error colour.
        error->ensurePolished();
        EXPECT_EQ(error->palette().color(QPalette::WindowText), AppTheme::current().error);
        // The phone stays as typed, so the user can correct it; a refused save must not write a
        // normalised form back.
        EXPECT_EQ(dialog->findChild<QLineEdit*>("customerPhone")->text(), c.phone);
    }
    // Neither attempt may leave a row, and a refusal has to be dealt with inside the dialog
    // instead of surfacing as an unhandled error.
    EXPECT_TRUE(customers().empty());
    EXPECT_TRUE(unhandledErrors.empty());

    // A successful save after a refusal clears the line and closes.
    fill(dialog, "customerPhone", "0123456789");
    // The name field still holds "Ali" from the last case, so the new phone alone completes the
    // form.
    press(dialog, "customerDialogSave");
    EXPECT_TRUE(waitGone("quickAddCustomerDialog"));
    EXPECT_EQ(customers().size(), 1u);
}

// Closes the sheet by rejecting it, without choosing an entry; the flow that opened it must then
// end quietly.
TEST_F(CustomerDialogsTest, DismissingTheQuickAddSheetOpensNothing) {
    auto* add = waitFor<QAbstractButton>("dockAdd");
    ASSERT_NE(add, nullptr);
    add->click();
    auto* sheet = waitFor<QDialog>("actionSheet");
    ASSERT_NE(sheet, nullptr);
    sheet->reject();
    EXPECT_TRUE(waitGone("actionSheet"));
    // Lets any follow-up work queued by the closing sheet run first. Otherwise the check below
    // could pass merely because a dialog had not opened yet.
    runUntilIdle();
    EXPECT_EQ(app.find<QDialog>("quickAddCustomerDialog"), nullptr);
    // The dock was used without navigating first, so the route must still be the start page.
    EXPECT_EQ(app.router().currentLocation(), "/");
}

// Email and notes are emptied in the dialog while the address is left alone, which tells clearing
// a field apart from not touching it.
TEST_F(CustomerDialogsTest, EditingWritesEmptiedOptionalFieldsAsNull) {
    const std::int64_t id =
        addCustomer("Ali", "60123456789", "ali@example.com", "Jalan Ampang", "likes blue");
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(list.waitForTile("Ali"));
    ASSERT_TRUE(list.pressButton("Ali", "customerEdit"));
    auto* dialog = waitFor<QDialog>("customerDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("customerDialogTitle")->text(), "Edit customer");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("customerEmail")->text(), "ali@example.com");

    fill(dialog, "customerFullName", " Ali bin Abu ");
    fill(dialog, "customerPhone", "019-888 7777");
    fill(dialog, "customerEmail", "  ");
    fill(dialog, "customerNotes", "");
    press(dialog, "customerDialogSave");
    EXPECT_TRUE(waitGone("customerDialog"));

    // One query holds all the expectations, so it counts 1 only if the same row meets every one.
    // IS NULL matters here: an empty string in email or notes would not match, and the count would
    // be 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM customers WHERE id = ? AND email IS NULL AND notes IS NULL "
                    "AND address = 'Jalan Ampang' AND full_name = 'Ali bin Abu' AND phone = '60198887777';",
                    id),
              1);
}

// Both dialogs check the phone as the table will; the add dialog names an empty phone among the
// required fields instead.
TEST_F(CustomerDialogsTest, APhoneTheTableWouldRefuseIsNamedUnderTheFieldInTheChosenLanguage) {
    // The edit dialog needs a stored customer to open from. The loops below give two languages
    // times two dialogs; the edit dialog goes through four phones and the add dialog through two,
    // so twelve saves are refused in all.
    addCustomer("Ali", "60123456789");
    const QString length = "The phone number must have 10 to 15 digits, including the 60 in front.";
    const QString panjang = "Nombor telefon mesti mempunyai 10 hingga 15 digit, termasuk 60 di hadapan.";
    // The two length cases sit on either side of the 10 to 15 range and reach it by different
    // routes: "12345" has no leading 0 and gets 60 put in front, while the 16 digits of the other
    // swap their 0 for 60 and grow by one.
    const struct {
        const char* phone;
        QString english;
        QString malay;
        bool empty;
    } cases[] = {
        {"", "Please enter the phone number.", "Sila masukkan nombor telefon.", true},
        {"abc", "Please enter the phone number.", "Sila masukkan nombor telefon.", true},
        {"12345", length, panjang, false},             // 6012345: 7 characters
        {"0123456789012345", length, panjang, false},  // 17 characters
    };
    // The dialogs open in different ways, so each row carries its own opener. A failed ASSERT_TRUE
    // inside a lambda leaves only that lambda; the null check on the dialog afterwards is what
    // ends the test.
    const struct {
        const char* objectName;
        std::function<void()> open;
    } dialogs[] = {
        {"customerDialog", [&] { ASSERT_TRUE(list.pressButton("Ali", "customerEdit")); }},
        {"quickAddCustomerDialog",
         [&] { startTask(openQuickAddCustomerDialog(app.scope(), app.router().currentPage())); }},
    };
    for (const char* locale : {"en", "ms"}) {
        for (const auto& kind : dialogs) {
            SCOPED_TRACE(::testing::Message() << locale << ", " << kind.objectName);
            app.scope().read(localeProvider).setLocaleCode(locale);
            runUntilIdle();  // a new language rebuilds the pages
            ASSERT_TRUE(go("/customers"));
            ASSERT_TRUE(list.waitForTile("Ali"));
            kind.open();
            // A QPointer turns null when its dialog is destroyed. If a save wrongly closed the
            // dialog, the isNull check would report it instead of the test touching a dead object.
            QPointer<QDialog> dialog = shown<QDialog>(kind.objectName);
            ASSERT_NE(dialog, nullptr);
            auto* error = dialog->findChild<QLabel*>("customerPhoneError");
            ASSERT_NE(error, nullptr);
            EXPECT_FALSE(error->isVisible());
            const bool adding = QString(kind.objectName) == "quickAddCustomerDialog";
            // Completes the add form, and in the edit dialog differs from the stored "Ali", so a
            // save that slipped through would show in the name check after the loop.
            fill(dialog, "customerFullName", "Ali bin Abu");
            for (const auto& row : cases) {
                if (adding && row.empty) {
                    continue;
                }
                SCOPED_TRACE(row.phone);
                fill(dialog, "customerPhone", row.phone);
                press(dialog, "customerDialogSave");
                // Showing the message changes the layout, and Qt applies that through posted
                // events. The positions measured below are final only once those have run.
                runUntilIdle();
                ASSERT_FALSE(dialog.isNull());
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_TRUE(error->isVisible());
                EXPECT_EQ(error->text(), QString(locale) == "ms" ? row.malay : row.english);
                // The message pushes the fields below it down; the last one and the buttons stay whole.
                for (const char* below : {"customerNotes", "customerDialogSave"}) {
                    const auto* widget = dialog->findChild<QWidget*>(below);
                    // The widget's corner is translated into dialog coordinates, so the rectangle
                    // can be compared with the dialog's own.
                    const QRect area(widget->mapTo(dialog.data(), QPoint(0, 0)), widget->size());
                    EXPECT_TRUE(dialog->rect().contains(area)) << below << " ends at " << area.bottom()
                                                                << ", the dialog at " << dialog->rect().bottom();
                    // Lying inside the dialog is not enough: a parent or scroll area may still
                    // clip the widget. The visible region covers the full rectangle only when
                    // nothing cuts it off.
                    EXPECT_TRUE(widget->visibleRegion().contains(widget->rect())) << below;
                }
                // focusWidget gives the child that last took focus within the dialog, so the check
                // holds even when the window system has not activated the window.
                EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QLineEdit*>("customerPhone"));
                EXPECT_EQ(dialog->findChild<QLineEdit*>("customerPhone")->text(), row.phone);
                EXPECT_EQ(dialog->findChild<QLineEdit*>("customerFullName")->text(), "Ali bin Abu");
                // The lookup may find nothing, so a dialog without a form-wide error line passes;
                // where the line exists it must stay hidden.
                if (auto* formError = dialog->findChild<QLabel*>("customerDialogError")) {
                    EXPECT_FALSE(formError->isVisible());
                }
            }
            EXPECT_TRUE(unhandledErrors.empty());
            ASSERT_EQ(customers().size(), 1u);
            EXPECT_EQ(customers().at(0).fullName, "Ali");
            EXPECT_EQ(customers().at(0).phone, "60123456789");
            // The dialog has to be gone before the next round, since its widgets are found by name
            // and a leftover one could be picked up instead.
            press(dialog, "customerDialogCancel");
            ASSERT_TRUE(waitGone(kind.objectName));
        }
    }
}

// "Other" gets the same rows as "Lone" and serves as the control: its rows must still be there
// after the delete.
TEST_F(CustomerDialogsTest, DeletingWithoutDependantsAsksShortAndTakesQuotationsAndImages) {
    const std::int64_t lone = addCustomer("Lone");
    const std::int64_t other = addCustomer("Other");
    for (std::int64_t id : {lone, other}) {
        db().execute(
            "INSERT INTO quotation_files (customer_id, quotation_number, file_path, created_at) "
            "VALUES (?, 'Q-1', '/tmp/q.pdf', 0);",
            {id}, "quotation_files");
        // No profile 99 is inserted, so this image row is tied to the customer through customer_id
        // alone.
        db().execute(
            "INSERT INTO image_metadata (customer_id, profile_id, type, file_name) VALUES (?, 99, 'profile', "
            "'a.jpg');",
            {id}, "image_metadata");
    }
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(list.waitForTile("Lone"));

    // Cancel first: nothing goes.
    ASSERT_TRUE(list.longPress("Lone"));
    ASSERT_TRUE(chooseMenuEntry("customerActionDelete"));
    auto* dialog = waitFor<QDialog>("confirmationDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmTitle")->text(), "Delete customer");
    // Quotation and image rows exist at this point, yet the text mentions neither; only profiles
    // and orders lead to the longer question.
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmMessage")->text(), "Delete Lone? This cannot be undone.");
    dialog->findChild<QAbstractButton*>("confirmCancel")->click();
    EXPECT_TRUE(waitGone("confirmationDialog"));
    EXPECT_EQ(customers().size(), 2u);

    ASSERT_TRUE(list.longPress("Lone"));
    ASSERT_TRUE(chooseMenuEntry("customerActionDelete"));
    dialog = waitFor<QDialog>("confirmationDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QAbstractButton*>("confirmAccept")->click();
    // The delete finishes on a later turn, so the table is polled before the dependent rows are
    // counted.
    ASSERT_TRUE(TestApp::waitUntil([&] { return customers().size() == 1; }));
    EXPECT_EQ(rowsOf("quotation_files", lone), 0);
    EXPECT_EQ(rowsOf("image_metadata", lone), 0);
    EXPECT_EQ(rowsOf("quotation_files", other), 1);
    EXPECT_EQ(rowsOf("image_metadata", other), 1);
    // The page catches up after the table does, hence a second wait.
    EXPECT_TRUE(TestApp::waitUntil([&] { return list.names() == QStringList{"Other"}; }));
}

// Ali has two profiles and one order, which give the "2" and the "1" in the question. The order
// item, invoice file and quotation go as well without being named. "Other" keeps a profile, an
// order and an item to show that the cascade stops at the chosen customer.
TEST_F(CustomerDialogsTest, DeletingWithDependantsNamesTheCountsAndCascades) {
    const std::int64_t ali = addCustomer("Ali");
    const std::int64_t other = addCustomer("Other");
    const std::int64_t baju = addProfile(ali, "Baju");
    addProfile(ali, "Seluar");
    const std::int64_t keptProfile = addProfile(other, "Kept");
    const QDateTime due(QDate(2024, 5, 1), QTime(12, 0));
    const std::int64_t order = addOrder(ali, baju, "Kurta", due);
    addItem(order, "Kurta");
    db().execute("INSERT INTO invoice_files (order_id, file_path, created_at) VALUES (?, '/tmp/i.pdf', 0);",
                 {order}, "invoice_files");
    db().execute(
        "INSERT INTO quotation_files (customer_id, quotation_number, file_path, created_at) "
        "VALUES (?, 'Q-1', '/tmp/q.pdf', 0);",
        {ali}, "quotation_files");
    const std::int64_t keptOrder = addOrder(other, keptProfile, "Baju", due);
    addItem(keptOrder, "Baju");

    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(list.waitForTile("Ali"));
    ASSERT_TRUE(list.longPress("Ali"));
    ASSERT_TRUE(chooseMenuEntry("customerActionDelete"));
    auto* dialog = waitFor<QDialog>("confirmationDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmMessage")->text(),
              "Delete Ali? This will also delete 2 measurement profile(s) and 1 order(s) for this customer. "
              "This cannot be undone.");
    dialog->findChild<QAbstractButton*>("confirmAccept")->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return customers().size() == 1; }));

    for (const char* table : {"measurement_profiles", "orders", "quotation_files"}) {
        EXPECT_EQ(rowsOf(table, ali), 0) << table;
    }
    // Items and invoice files hang on the order and are counted by order_id, so they show that the
    // delete reaches two levels down.
    EXPECT_EQ(count("SELECT COUNT(*) FROM order_items WHERE order_id = ?;", order), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM invoice_files WHERE order_id = ?;", order), 0);
    EXPECT_EQ(rowsOf("measurement_profiles", other), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM order_items WHERE order_id = ?;", keptOrder), 1);
}

// Each case lists the launch requests expected in order. A refused request is recorded too, so the
// WhatsApp link comes first in all three and the SMS link follows only when WhatsApp failed.
TEST_F(CustomerDialogsTest, ContactTriesWhatsAppThenSmsThenTellsTheUser) {
    struct Case {
        bool whatsApp;
        bool sms;
        QStringList launched;
        bool snackbar;
    };
    const Case cases[] = {
        {true, true, {"whatsapp://send?phone=60123456789"}, false},
        {false, true, {"whatsapp://send?phone=60123456789", "sms:60123456789"}, false},
        {false, false, {"whatsapp://send?phone=60123456789", "sms:60123456789"}, true},
    };
    // The blanks around the number must not reach the links, which are expected to hold the bare
    // digits.
    addCustomer("Ali", " 60123456789 ");
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(list.waitForTile("Ali"));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "WhatsApp opens: " << c.whatsApp << ", SMS opens: " << c.sms);
        // A new launcher for each case starts with an empty request list, so earlier requests
        // cannot leak into the comparison.
        FakeUrlLauncher launcher;
        launcher.launchAnswers = {{"whatsapp", c.whatsApp}, {"sms", c.sms}};
        SnackbarHost* snackbars = SnackbarHost::of(app.router().currentPage());
        // Clears any message still showing, so the text read below can come only from this press.
        snackbars->hideCurrent();
        ASSERT_TRUE(list.pressButton("Ali", "customerContact"));
        runUntilIdle();  // each answer comes on a later turn, as the desktop's opener gives it
        QStringList launched;
        for (const QUrl& url : launcher.launchRequests) {
            // Full encoding keeps escapes visible, so a stray blank in a link would appear as %20
            // and fail the comparison.
            launched.append(url.toString(QUrl::FullyEncoded));
        }
        EXPECT_EQ(launched, c.launched);
        EXPECT_EQ(snackbars->currentText(),
                  c.snackbar ? QStringLiteral("Could not open WhatsApp or SMS for this number.") : QString());
    }
}

// A phone made of blanks is stored but holds nothing to call. The button must then neither launch
// a link nor show the failure message.
TEST_F(CustomerDialogsTest, ContactWithABlankPhoneDoesNothing) {
    addCustomer("Blank", "            ");
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(list.waitForTile("Blank"));
    FakeUrlLauncher launcher;
    ASSERT_TRUE(list.pressButton("Blank", "customerContact"));
    // A launch or message may come on a later turn, so the empty results mean something only after
    // the app is idle.
    runUntilIdle();
    EXPECT_TRUE(launcher.launchRequests.isEmpty());
    EXPECT_EQ(SnackbarHost::of(app.router().currentPage())->currentText(), QString());
}

}  // namespace
