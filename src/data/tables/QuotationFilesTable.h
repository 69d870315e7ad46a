/*
 * Defines the quotation_files table and its row types, and offers a helper that fills the partial
 * row for an insert. A quotation refers to a customer and not to an order, so its line items are
 * kept as text in the row itself, apart from the order_items table.
 */
#pragma once

#include "data/schema/TableDefinition.h"

// One generated quotation document of a customer, with its line items as JSON text.
#define TAVROSEL_QUOTATION_FILES_COLUMNS(COLUMN)                                        \
    COLUMN(id, Integer, NotNull, .constraint = "PRIMARY KEY AUTOINCREMENT")             \
    COLUMN(customerId, Integer, NotNull, .constraint = "REFERENCES customers (id)")     \
    COLUMN(quotationNumber, Text, NotNull)                                              \
    COLUMN(filePath, Text, NotNull)                                                     \
    COLUMN(totalAmount, Real, NotNull, .defaultSql = "0.0")                             \
    COLUMN(lineItemsJson, Text, Null)                                                   \
    COLUMN(createdAt, DateTime, NotNull)                                                \
    COLUMN(driveFileId, Text, Null)

// createdAt has no default, so the caller has to give the time; totalAmount falls back to 0.0 when
// an insert leaves it out.
TAVROSEL_DEFINE_TABLE(QuotationFilesTable, "quotation_files", QuotationFile, QuotationFilesCompanion,
                      TAVROSEL_QUOTATION_FILES_COLUMNS)

// The partial row of a new quotation: these six fields, id and driveFileId absent.
inline QuotationFilesCompanion quotationInsertCompanion(std::int64_t customerId, QString quotationNumber,
                                                        QString filePath, QDateTime createdAt,
                                                        Value<double> totalAmount,
                                                        Value<std::optional<QString>> lineItemsJson) {
    // Designated initializers must follow the order of the companion's members, so totalAmount and
    // lineItemsJson stand before createdAt although the parameters name createdAt first.
    return QuotationFilesCompanion{.customerId = customerId,
                                   .quotationNumber = std::move(quotationNumber),
                                   .filePath = std::move(filePath),
                                   .totalAmount = totalAmount,
                                   .lineItemsJson = std::move(lineItemsJson),
                                   .createdAt = std::move(createdAt)};
}
