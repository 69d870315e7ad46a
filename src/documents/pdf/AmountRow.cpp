/*
 * Builds a two-cell table row without a background colour of its own.
 */
#include "documents/pdf/AmountRow.h"

#include "documents/DocumentFormatting.h"

PdfTable::Row amountRow(const QString& label, double amount, bool bold) {
    return {{label, formatAmount(amount)}, std::nullopt, bold};
}
