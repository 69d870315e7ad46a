/*
 * Converts between quotation items and the texts typed in the editor's rows, in both directions.
 * Both directions want a name that is not blank and a price above 0, but items that fail are
 * dropped on the way in, while a failing row on the way out rejects the whole list.
 */
#include "documents/quotations/QuotationItemsInput.h"

#include "documents/DocumentFormatting.h"

#include <cmath>

std::vector<QuotationItemText> initialQuotationItemRows(const std::vector<QuotationLineItem>& items) {
    std::vector<QuotationItemText> rows;
    for (const QuotationLineItem& item : items) {
        if (!item.name.trimmed().isEmpty() && item.price > 0) {
            rows.push_back({item.name, formatAmount(item.price)});
        }
    }
    if (rows.empty()) {
        rows.push_back({});
    }
    return rows;
}

std::optional<std::vector<QuotationLineItem>> readQuotationItemRows(const std::vector<QuotationItemText>& rows) {
    std::vector<QuotationLineItem> items;
    for (const QuotationItemText& row : rows) {
        const QString name = row.name.trimmed();
        QString priceText = row.price.trimmed();
        if (name.isEmpty() && priceText.isEmpty()) {
            continue;
        }
        bool ok = false;
        // "12,50" becomes "12.50" and reads as 12.5. "1,234.50" becomes "1.234.50", which is no
        // number, so the row is refused.
        const double price = priceText.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        // "nan" and "inf" read as numbers, but no price can be stored or added up from them.
        if (name.isEmpty() || !ok || !std::isfinite(price) || price <= 0) {
            return std::nullopt;
        }
        items.push_back({name, price});
    }
    if (items.empty()) {
        return std::nullopt;
    }
    return items;
}
