#pragma once

#include "documents/quotations/QuotationLineItem.h"

#include <QString>

#include <optional>
#include <vector>

// What one row of the quotation items editor holds, as typed.
struct QuotationItemText {
    QString name;
    QString price;
};

// The rows an editor starts with: the acceptable items, prices with two decimals; one empty row when
// none is left.
std::vector<QuotationItemText> initialQuotationItemRows(const std::vector<QuotationLineItem>& items);

// The items of the rows, in row order, trimmed. Rows blank in both fields are skipped; a price may
// use "," as its decimal point. None when a row is not a name with a finite price above 0 (the first
// such row ends the reading) or no row is left.
std::optional<std::vector<QuotationLineItem>> readQuotationItemRows(const std::vector<QuotationItemText>& rows);
