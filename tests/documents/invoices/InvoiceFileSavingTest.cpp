/*
 * Tests the step that writes an invoice PDF and then records it in the database for each of its
 * orders. The writer is passed in as a function, which lets a test make the database refuse writes
 * right after the file exists. File and rows must then agree: a new file is removed again, while
 * one that earlier rows name is kept.
 */
#include "data/InvoiceFilesRepository.h"
#include "documents/invoices/InvoiceFileSaving.h"
#include "documents/pdf/PdfFileSaver.h"
#include "platform/core/StorageError.h"
#include "support/TempAppPaths.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class InvoiceFileSavingTest : public ::testing::Test {
protected:
    std::int64_t rowCount() {
        return *db.connection().integerQuery(QStringLiteral("SELECT COUNT(*) FROM invoice_files;"));
    }
    // Writes the PDF, then leaves the database unable to take its rows.
    QString writeThenRefuseRows() {
        const QString path = savePdfFile(QStringLiteral("invoices"), QStringLiteral("invoice_INV-7.pdf"), "%PDF-1.4");
        // With query_only on, SQLite rejects writes on this connection but still answers reads, so
        // the rows can be counted even before it is switched off.
        db.connection().execute(QStringLiteral("PRAGMA query_only = ON;"));
        return path;
    }

    // Declared before the database, so the temporary paths are in force when it is constructed and
    // remain until it has been destroyed.
    TempAppPaths paths;
    AppDatabase db;
    InvoiceFilesRepository invoiceFiles{db};
};

TEST_F(InvoiceFileSavingTest, RecordsThePdfForEachOrder) {
    const QString path = saveInvoiceFile(invoiceFiles, {7, 8}, [] {
        return savePdfFile(QStringLiteral("invoices"), QStringLiteral("invoice_INV-7_INV-8.pdf"), "%PDF-1.4");
    });
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    // One PDF covers both orders, so two rows must carry the same path.
    EXPECT_EQ(db.connection().integerQuery(QStringLiteral("SELECT COUNT(*) FROM invoice_files WHERE file_path = ?;"),
                                           {path}),
              2);
}

// A PDF whose rows could not be written goes, unless rows of an earlier invoice name it.
TEST_F(InvoiceFileSavingTest, APdfWhoseRowsCannotBeWrittenStaysOnlyWhereEarlierRowsNameIt) {
    for (const bool recordedBefore : {false, true}) {
        SCOPED_TRACE(recordedBefore ? "recorded before" : "new");
        QString path;
        if (recordedBefore) {
            // Uses the same file name as the failing attempt below, so the row written here names
            // the very file that attempt writes again.
            path = saveInvoiceFile(invoiceFiles, {7}, [] {
                return savePdfFile(QStringLiteral("invoices"), QStringLiteral("invoice_INV-7.pdf"), "%PDF-1.3");
            });
        }
        const std::int64_t rowsBefore = rowCount();
        try {
            // The path is assigned inside the function because the call is expected to throw and
            // so returns nothing.
            saveInvoiceFile(invoiceFiles, {7}, [&] { return path = writeThenRefuseRows(); });
            ADD_FAILURE() << "the rows were written";
        } catch (const StorageError& error) {
            ASSERT_TRUE(error.savedThing());
            EXPECT_EQ(error.savedThing()->english, "the invoice");
        }
        // Must be undone before the next round, which has to record its first invoice.
        db.connection().execute(QStringLiteral("PRAGMA query_only = OFF;"));
        EXPECT_EQ(rowCount(), rowsBefore);
        EXPECT_EQ(QFileInfo::exists(path), recordedBefore);
    }
}

}  // namespace
