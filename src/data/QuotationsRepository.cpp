/*
 * Runs the statements on the quotation_files table that watch, insert, change and delete
 * quotations, and works out the next quotation number from SQLite's own id counter. It keeps
 * nothing but the reference to the database.
 */
#include "data/QuotationsRepository.h"

LiveQuery<QuotationFile>* QuotationsRepository::watchQuotationsOfCustomer(QObject* owner, std::int64_t customerId) {
    return db_.watch<QuotationFile>(
        owner, {"quotation_files"},
        QStringLiteral("SELECT * FROM quotation_files WHERE customer_id = ? ORDER BY created_at DESC, id DESC;"), {customerId});
}

std::int64_t QuotationsRepository::insertQuotation(const QuotationFilesCompanion& quotation) {
    return db_.insert(quotation);
}

bool QuotationsRepository::updateQuotationFile(std::int64_t id, const QString& filePath, double totalAmount,
                                               const std::optional<QString>& lineItemsJson) {
    return db_.update(id, QuotationFilesCompanion{
                              .filePath = filePath, .totalAmount = totalAmount, .lineItemsJson = lineItemsJson}) > 0;
}

std::int64_t QuotationsRepository::deleteQuotation(std::int64_t id) {
    return db_.deleteRow(QStringLiteral("quotation_files"), id);
}

// sqlite_sequence holds the highest id handed out so far and has no row for a table that never had
// an insert. A seq of 41 gives 42, and no row gives 1. Nothing is reserved: two calls without an
// insert between them return the same number.
std::int64_t QuotationsRepository::nextQuotationSequence() {
    const auto sequence = db_.connection().integerQuery(
        QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'quotation_files' LIMIT 1;"));
    return sequence.value_or(0) + 1;
}
