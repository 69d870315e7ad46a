#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One free line of a quotation: what is quoted and its price in ringgit. Accepted lines have a name
// that is not blank and a finite price above 0.
struct QuotationLineItem {
    QString name;
    double price = 0;

    bool operator==(const QuotationLineItem&) const = default;
};

// The text kept with a quotation row: a compact JSON array of {"name":…,"price":…} in item order.
QString quotationItemsToJson(const std::vector<QuotationLineItem>& items);

// The items of a stored text. Anything unreadable (no text, not JSON, not an array) gives no items,
// and elements that are no acceptable item are left out; never throws.
std::vector<QuotationLineItem> parseQuotationItems(const std::optional<QString>& json);

// The sum of the prices, in item order.
double quotationTotal(const std::vector<QuotationLineItem>& items);

// "QTN-" and the sequence number.
QString quotationNumberFor(std::int64_t sequence);
