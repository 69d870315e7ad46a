#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The stored item types. A product is sold as it is and never has a measurement profile; any other
// type counts as a garment.
inline const QString garmentItemType = QStringLiteral("garment");
inline const QString productItemType = QStringLiteral("product");

inline bool itemTakesProfile(const QString& itemType) { return itemType != productItemType; }

// One line item as the order editor hands it in. key identifies the editor row: for an item read from
// the database it is that item's id, so a save keeps its row; it is never stored as a column.
// lineTotal is the caller's value (never recomputed from quantity and unit price).
struct OrderItemInput {
    QString key;
    QString itemType;
    QString description;
    double quantity = 1;
    double unitPrice = 0;
    double lineTotal = 0;
    std::optional<std::int64_t> profileId;
    std::optional<QString> notes;
};
