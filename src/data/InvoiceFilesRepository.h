#pragma once

#include "data/AppDatabase.h"
#include "data/tables/InvoiceFilesTable.h"

#include <cstdint>

// Records each generated invoice document. Its rows go only with their customer or with the wipe.
class InvoiceFilesRepository {
public:
    explicit InvoiceFilesRepository(AppDatabase& db) : db_(db) {}

    std::int64_t insertInvoiceFile(const InvoiceFilesCompanion& invoiceFile) { return db_.insert(invoiceFile); }

private:
    AppDatabase& db_;
};
