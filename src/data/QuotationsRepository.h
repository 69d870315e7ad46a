#pragma once

#include "data/AppDatabase.h"
#include "data/tables/QuotationFilesTable.h"

#include <cstdint>
#include <optional>

// The rows of generated quotations and the source of new quotation numbers.
class QuotationsRepository {
public:
    explicit QuotationsRepository(AppDatabase& db) : db_(db) {}

    // Newest first by created_at; of two made within the same second, the later one first.
    LiveQuery<QuotationFile>* watchQuotationsOfCustomer(QObject* owner, std::int64_t customerId);
    std::int64_t insertQuotation(const QuotationFilesCompanion& quotation);
    // True when a row changed. A null JSON writes NULL.
    bool updateQuotationFile(std::int64_t id, const QString& filePath, double totalAmount,
                             const std::optional<QString>& lineItemsJson);
    std::int64_t deleteQuotation(std::int64_t id);
    // The id the next quotation will get: ids are never reused, also after deletes and the wipe.
    std::int64_t nextQuotationSequence();

private:
    AppDatabase& db_;
};
