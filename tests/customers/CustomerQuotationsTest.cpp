/*
 * Works the quotation card of one customer through its whole life: creating, sharing, editing and
 * deleting. SetUp leaves every test on the customer's detail page with complete settings. The
 * helpers fill the item editor, which both the creation sheet and the edit page contain, and open
 * a tile by keyboard or context menu. Outcomes are checked in the snackbar, the PDF folder and the
 * database file, with attention to numbers, dates and paths that must survive later changes.
 */
#include "customers/CustomerScreensFixture.h"
#include "data/RawDatabase.h"
#include "data/tables/QuotationFilesTable.h"

#include "documents/quotations/QuotationItemRow.h"
#include "documents/quotations/QuotationLineItem.h"
#include "documents/settings/InvoiceSettingsStore.h"
#include "platform/core/StorageError.h"
#include "support/FakeClock.h"
#include "support/FakeShareService.h"
#include "support/PdfReader.h"
#include "ui/widgets/SnackbarHost.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Quotations of Siti, made, changed and deleted through the card of her detail page.
class CustomerQuotationsTest : public CustomerScreensFixture {
protected:
    // The base goes first, since it starts the app whose repository addCustomer uses. The page is
    // opened last, with customer and settings already stored. If it does not open, the fatal
    // failure here keeps the test body from running.
    void SetUp() override {
        CustomerScreensFixture::SetUp();
        siti = addCustomer("Siti Aminah", " 0123456789 ");
        InvoiceSettings settings;
        settings.businessName = "Kedai Jahit Siti";
        settings.bankAccountNumber = "1234";
        InvoiceSettingsStore().saveInvoiceSettings(settings);
        ASSERT_TRUE(openDetail(siti, "Siti Aminah"));
    }

    // Looked up afresh on each call because the current page changes as tests open and leave the
    // edit page. Searching below it also avoids widgets of the same name on other pages.
    QWidget* page() { return app.router().currentPage(); }
    QListView* list() { return page()->findChild<QListView*>("quotationList"); }
    QString quotationPath(const QString& number) {
        return QDir(app.paths().documents()).filePath("quotations/quotation_" + number + ".pdf");
    }
    QString snackbar() { return SnackbarHost::of(&app.window())->currentText(); }
    // Hides the message whether or not it came, so a later wait for the same text needs a new
    // message.
    bool waitForSnackbar(const QString& text) {
        const bool shown = TestApp::waitUntil([&] { return snackbar() == text; });
        SnackbarHost::of(&app.window())->hideCurrent();
        return shown;
    }

    // Types the rows into the editor inside the container and submits them.
    static void submitItems(QWidget* container, const std::vector<std::pair<QString, QString>>& rows) {
        // Adds only the rows that are lacking. An edit page showing one row and given two gets a
        // single click; with enough rows there is none. Rows beyond those given are left as they
        // are.
        for (std::size_t i = container->findChildren<QuotationItemRow*>().size(); i < rows.size(); ++i) {
            container->findChild<QPushButton*>("quotationAddItem")->click();
        }
        // Read again after the clicks, since the earlier list does not hold the rows just added.
        const QList<QuotationItemRow*> shown = container->findChildren<QuotationItemRow*>();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            shown[qsizetype(i)]->nameField()->setText(rows[i].first);
            shown[qsizetype(i)]->priceField()->setText(rows[i].second);
        }
        container->findChild<QPushButton*>("quotationSubmit")->click();
    }
    // Stops once the items are submitted. With valid items the action sheet comes next, and the
    // caller has to answer it with chooseSheetEntry.
    void create(const std::vector<std::pair<QString, QString>>& rows) {
        page()->findChild<QPushButton*>("createQuotation")->click();
        auto* sheet = waitFor<QDialog>("quotationItemsSheet");
        ASSERT_NE(sheet, nullptr);
        submitItems(sheet, rows);
    }
    // Opens the card's one quotation with Enter; its edit page, or none.
    QWidget* openTheOnlyQuotation() {
        if (!TestApp::waitUntil([&] { return list()->model()->rowCount() == 1; })) {
            return nullptr;
        }
        // Return acts on the current index, so the tile has to be made current before the key is
        // sent.
        list()->setCurrentIndex(list()->model()->index(0, 0));
        QTest::keyClick(list(), Qt::Key_Return);
        QWidget* editPage = nullptr;
        TestApp::waitUntil([&] { return (editPage = app.find<QWidget>("quotationItemsPage")) != nullptr; });
        return editPage;
    }
    std::int64_t quotations() { return count("SELECT COUNT(*) FROM quotation_files WHERE customer_id = ?", siti); }
    // The column of the quotation with that number, as the database file holds it; none without a row.
    std::optional<QString> stored(const QString& column, const QString& number) {
        // Opened anew for each call, apart from the app's own connection, so the answer reflects
        // what has reached the file.
        RawDatabase file(QDir(app.paths().documents()).filePath("seamdesk.sqlite"));
        // A column name cannot be bound as an SQL parameter, so it is put into the text, and the
        // number with it. Pass fixed names and plain numbers such as QTN-1, with no quotes in
        // them.
        const QStringList rows =
            file.rows(QStringLiteral("SELECT %1 FROM quotation_files WHERE quotation_number = '%2'").arg(column, number));
        return rows.isEmpty() ? std::nullopt : std::optional<QString>(rows.first());
    }
    // The tile's menu, as a right click opens it, and the entry of that text.
    void chooseFromMenu(int row, const QString& entry) {
        // visualRect gives viewport coordinates, which is why the event goes to the viewport and
        // not to the list itself.
        const QRect tile = list()->visualRect(list()->model()->index(row, 0));
        QContextMenuEvent event(QContextMenuEvent::Mouse, tile.center(), list()->viewport()->mapToGlobal(tile.center()));
        QCoreApplication::sendEvent(list()->viewport(), &event);
        QMenu* menu = nullptr;
        ASSERT_TRUE(TestApp::waitUntil([&] { return (menu = app.find<QMenu>("quotationActions")) && menu->isVisible(); }));
        for (QAction* action : menu->actions()) {
            // An entry that is not found triggers nothing here; the test notices when the dialog
            // it waits for does not come.
            if (action->text() == entry) {
                action->trigger();
            }
        }
        // Triggering an action from code does not close its menu, so it is closed by hand.
        menu->close();
    }

    // Both fakes are members so that they are in place before SetUp starts the app.
    FakeClock clock;
    FakeShareService share;
    std::int64_t siti = 0;
};

TEST_F(CustomerQuotationsTest, CreatesNumbersRecordsAndSendsAQuotation) {
    EXPECT_EQ(page()->findChild<QLabel*>("quotationsEmpty")->text(), "No saved quotations yet.");
    // A comma is read as the decimal sign: "45,5" becomes 45.5, and the total 150 + 45.5 = 195.5.
    create({{"Baju", "150"}, {"Seluar", "45,5"}});
    ASSERT_TRUE(chooseSheetEntry("shareQuotationPdf"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return share.sharedFiles.size() == 1; }));

    EXPECT_EQ(share.sharedFiles[0].filePath, quotationPath("QTN-1"));
    EXPECT_EQ(share.sharedFiles[0].text,
              "Quotation QTN-1\nCustomer: Siti Aminah\n\n- Baju: RM 150.00\n- Seluar: RM 45.50\n\n"
              "Estimated total: RM 195.50\n\nThank you,\nKedai Jahit Siti\n");
    EXPECT_EQ(stored("file_path", "QTN-1"), quotationPath("QTN-1"));
    // The column holds the bare number, while the message and the PDF show two decimals, 195.50.
    EXPECT_EQ(stored("total_amount", "QTN-1"), "195.5");
    EXPECT_EQ(parseQuotationItems(stored("line_items_json", "QTN-1").value_or("")),
              (std::vector<QuotationLineItem>{{"Baju", 150}, {"Seluar", 45.5}}));
    const QString text = PdfReader(quotationPath("QTN-1")).text();
    for (const char* shown : {"QUOTATION", "Quotation no.: QTN-1", "Estimated total", "195.50"}) {
        EXPECT_TRUE(text.contains(shown)) << shown;
    }
    ASSERT_TRUE(TestApp::waitUntil([&] { return list()->model()->rowCount() == 1; }));
    EXPECT_FALSE(page()->findChild<QLabel*>("quotationsEmpty")->isVisible());
    EXPECT_TRUE(unhandledErrors.empty());
}

// Another program writing the shop's file (a database browser with an edit not yet committed) stops
// the save: it is told as a storage failure naming the quotation, and no PDF stays without its row.
TEST_F(CustomerQuotationsTest, AFileHeldByAnotherProgramLeavesNeitherARowNorAPdf) {
    RawDatabase other(QDir(app.paths().documents()).filePath("seamdesk.sqlite"));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything, so the app's
    // own write finds the file busy.
    other.exec(QStringLiteral("BEGIN IMMEDIATE;"));
    create({{"Baju", "150"}});
    // The lock must be held until the error has arrived; released sooner, the save could still go
    // through. The long limit leaves the save time to give up first.
    ASSERT_TRUE(TestApp::waitUntil([&] { return !unhandledErrors.empty(); }, 20000));
    other.exec(QStringLiteral("ROLLBACK;"));

    // An exception_ptr can only be examined by throwing it again. The last handler turns an error
    // of another type into a test failure instead of letting it escape.
    try {
        std::rethrow_exception(unhandledErrors.front());
    } catch (const StorageError& error) {
        EXPECT_EQ(error.failure(), StorageFailure::fileInUse);
        ASSERT_TRUE(error.savedThing().has_value());
        EXPECT_EQ(error.savedThing()->english, "the quotation");
    } catch (...) {
        ADD_FAILURE() << "not a storage failure";
    }
    EXPECT_EQ(quotations(), 0);
    EXPECT_FALSE(QFileInfo::exists(quotationPath("QTN-1")));
}

// Runs through QTN-1, a cancelled sheet, QTN-2, its deletion, and then QTN-3. The cancelled sheet
// uses up no number, and the deleted one is not handed out again.
TEST_F(CustomerQuotationsTest, NumbersAreNeverGivenTwiceAndACancelledSheetTakesNone) {
    create({{"Baju", "150"}});
    ASSERT_TRUE(chooseSheetEntry("shareQuotationPdf"));
    // Items that do not read keep the sheet open with its rows; Escape then leaves it.
    page()->findChild<QPushButton*>("createQuotation")->click();
    auto* sheet = waitFor<QDialog>("quotationItemsSheet");
    ASSERT_NE(sheet, nullptr);
    // With both a comma and a point the price is not read at all, unlike "45,5", so the sheet has
    // no valid item.
    submitItems(sheet, {{"Baju", "1,200.50"}});
    EXPECT_TRUE(waitForSnackbar("Add at least one valid item (name + price > 0)."));
    EXPECT_TRUE(sheet->isVisible());
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_TRUE(waitGone("quotationItemsSheet"));

    // Gives the second quotation a later time than the first, which the order of the tiles below
    // depends on.
    clock.advance(std::chrono::minutes(1));
    create({{"Kain", "20"}});
    ASSERT_TRUE(chooseSheetEntry("shareQuotationPdf"));
    ASSERT_TRUE(QFileInfo::exists(quotationPath("QTN-2")));
    ASSERT_TRUE(TestApp::waitUntil([&] { return list()->model()->rowCount() == 2; }));
    // Newest first: QTN-2 is the first tile.
    chooseFromMenu(0, "Delete");
    auto* dialog = waitFor<QDialog>("confirmationDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmMessage")->text(), "Delete QTN-2? This cannot be undone.");
    dialog->findChild<QAbstractButton*>("confirmAccept")->click();
    EXPECT_TRUE(waitForSnackbar("Quotation deleted."));
    // Deleting removes the PDF along with the row, and only the one belonging to the chosen tile.
    EXPECT_FALSE(QFileInfo::exists(quotationPath("QTN-2")));
    EXPECT_TRUE(QFileInfo::exists(quotationPath("QTN-1")));

    create({{"Kain", "20"}});
    ASSERT_TRUE(chooseSheetEntry("shareQuotationPdf"));
    // One row is left at this point, so numbering by row count would give QTN-2 again; so would
    // one more than the highest stored number.
    EXPECT_TRUE(TestApp::waitUntil([&] { return stored("id", "QTN-3").has_value(); }));
    EXPECT_EQ(quotations(), 2);
}

TEST_F(CustomerQuotationsTest, EditingKeepsTheNumberFileAndDate) {
    create({{"Baju", "150"}});
    ASSERT_TRUE(chooseSheetEntry("shareQuotationPdf"));
    // Taken before the clock moves, to compare with the value after the edit.
    const std::optional<QString> createdAt = stored("created_at", "QTN-1");
    clock.advance(std::chrono::hours(48));
    QWidget* editPage = openTheOnlyQuotation();
    ASSERT_NE(editPage, nullptr);
    const QList<QuotationItemRow*> rows = editPage->findChildren<QuotationItemRow*>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->priceField()->text(), "150.00");
    // The page already shows one row, so one is added. "12,50" reads as 12.5, and 150 + 12.5 =
    // 162.5.
    submitItems(editPage, {{"Baju", "150"}, {"Seluar", "12,50"}});
    EXPECT_TRUE(waitForSnackbar("Quotation updated."));
    EXPECT_EQ(stored("created_at", "QTN-1"), createdAt);
    EXPECT_EQ(stored("file_path", "QTN-1"), quotationPath("QTN-1"));
    EXPECT_EQ(stored("total_amount", "QTN-1"), "162.5");
    // The PDF is written again with the new items but keeps the creation date, although the clock
    // now stands 48 hours later.
    EXPECT_TRUE(PdfReader(quotationPath("QTN-1")).text().contains("Quotation date: 2024-03-17"));
    EXPECT_EQ(quotations(), 1);
}

// Starts from a row the app did not write itself: its items cannot be read and its path leads out
// of the quotations folder. It must still open, save and delete without touching the file outside.
TEST_F(CustomerQuotationsTest, AnUnreadableOrForeignRowIsSharedButNeverLeadsOutsideTheFolder) {
    // Lies directly in the documents folder, where "quotations/../escape.pdf" leads. It is empty,
    // because only its survival matters.
    const QString outside = QDir(app.paths().documents()).filePath("escape.pdf");
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    db().insert(quotationInsertCompanion(siti, "QTN-9", QDir(app.paths().documents()).filePath("quotations/../escape.pdf"),
                                         clock.now(), 80.0, std::optional<QString>("garbage")));
    QWidget* editPage = openTheOnlyQuotation();
    ASSERT_NE(editPage, nullptr);
    const QList<QuotationItemRow*> rows = editPage->findChildren<QuotationItemRow*>();
    ASSERT_EQ(rows.size(), 1);
    // With unreadable items, the editor falls back to a single row with a stock name and the
    // stored total, 80, as its price.
    EXPECT_EQ(rows[0]->nameField()->text(), "Quotation item");
    EXPECT_EQ(rows[0]->priceField()->text(), "80.00");
    submitItems(editPage, {{"Baju", "90"}});
    EXPECT_TRUE(waitForSnackbar("Quotation updated."));
    // Saving replaces the foreign path with one built from the number, inside the quotations
    // folder.
    EXPECT_EQ(stored("file_path", "QTN-9"), quotationPath("QTN-9"));

    // The edit has just corrected the path, so it is spoilt again for the deletion. No WHERE is
    // needed with a single row.
    db().connection().run("UPDATE quotation_files SET file_path = ?", {QString("../escape.pdf")});
    chooseFromMenu(0, "Delete");
    auto* dialog = waitFor<QDialog>("confirmationDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QAbstractButton*>("confirmAccept")->click();
    EXPECT_TRUE(waitForSnackbar("Quotation deleted."));
    // The row goes, but the file its path named stays.
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(quotations(), 0);
}

}  // namespace
