/*
 * Turns the lines of a quotation into the JSON text stored with it and back, and derives the total
 * and the printed number. Writing checks nothing, while reading passes each array element through
 * itemOf(), which turns away lines without a usable name or price. A line that breaks those rules
 * can therefore be written but does not come back.
 */
#include "documents/quotations/QuotationLineItem.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

// A missing key arrives here as null and gives an empty text; other non-text values give their
// JSON form, so a name stored as the number 123 reads as "123".
QString textOf(const Json& value) {
    if (value.is_null()) {
        return {};
    }
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    return QString::fromStdString(value.dump());
}

// A number as it is; any other value read as a decimal text (a comma is no decimal point here).
std::optional<double> priceOf(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    bool ok = false;
    const double price = textOf(value).toDouble(&ok);
    return ok ? std::optional<double>(price) : std::nullopt;
}

// Needs a JSON object, since value() throws on other types; parseQuotationItems() checks that
// first.
std::optional<QuotationLineItem> itemOf(const Json& object) {
    const QString name = textOf(object.value("name", Json())).trimmed();
    const std::optional<double> price = priceOf(object.value("price", Json()));
    // A non-finite price would be written back as JSON null and the item lost.
    if (name.isEmpty() || !price || !std::isfinite(*price) || *price <= 0) {
        return std::nullopt;
    }
    return QuotationLineItem{name, *price};
}

}  // namespace

QString quotationItemsToJson(const std::vector<QuotationLineItem>& items) {
    Json array = Json::array();
    for (const QuotationLineItem& item : items) {
        array.push_back(Json{{"name", item.name.toStdString()}, {"price", item.price}});
    }
    return QString::fromStdString(array.dump());
}

std::vector<QuotationLineItem> parseQuotationItems(const std::optional<QString>& json) {
    if (!json || json->trimmed().isEmpty()) {
        return {};
    }
    // With exceptions turned off, broken JSON yields a discarded value, which is_array() rejects
    // below.
    const Json value = Json::parse(json->toStdString(), nullptr, false);
    if (!value.is_array()) {
        return {};
    }
    std::vector<QuotationLineItem> items;
    for (const Json& element : value) {
        if (element.is_object()) {
            if (std::optional<QuotationLineItem> item = itemOf(element)) {
                items.push_back(std::move(*item));
            }
        }
    }
    return items;
}

double quotationTotal(const std::vector<QuotationLineItem>& items) {
    double total = 0;
    for (const QuotationLineItem& item : items) {
        total += item.price;
    }
    return total;
}

// No zero padding: 7 gives "QTN-7".
QString quotationNumberFor(std::int64_t sequence) {
    return QStringLiteral("QTN-") + QString::number(sequence);
}
