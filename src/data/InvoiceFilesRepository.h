#pragma once

#include "data/AppDatabase.h"
#include "data/tables/InvoiceFilesTable.h"

#include <cstdint>
#include <vector>

// Records each generated invoice document. Its rows go only with their customer or with the wipe.
class InvoiceFilesRepository {
public:
    explicit InvoiceFilesRepository(AppDatabase& db) : db_(db) {}

    std::int64_t insertInvoiceFile(const InvoiceFilesCompanion& invoiceFile) { return db_.insert(invoiceFile); }

    Transaction beginTransaction() { return db_.beginTransaction(); }

    // Whether a row names the file at that path.
    bool recordsFile(const QString& path) {
        return db_.connection()
            .integerQuery(QStringLiteral("SELECT 1 FROM invoice_files WHERE file_path = ? LIMIT 1;"), {path})
            .has_value();
    }

    // The rows of one document that covers several orders: all of them or, on failure, none.
    void insertInvoiceFiles(const std::vector<InvoiceFilesCompanion>& invoiceFiles) {
        Transaction transaction = db_.beginTransaction();
        for (const InvoiceFilesCompanion& invoiceFile : invoiceFiles) {
            db_.insert(invoiceFile);
        }
        transaction.commit();
    }

private:
    AppDatabase& db_;
};
