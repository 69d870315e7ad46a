#pragma once

#include "data/schema/TableDefinition.h"

// The line items of an order.
#define TAVROSEL_ORDER_ITEMS_COLUMNS(COLUMN)                                                 \
    COLUMN(id, Integer, NotNull, .constraint = "PRIMARY KEY AUTOINCREMENT")                  \
    COLUMN(orderId, Integer, NotNull, .constraint = "REFERENCES orders (id)")                \
    COLUMN(itemType, Text, NotNull, .defaultSql = "'garment'")                               \
    COLUMN(description, Text, NotNull)                                                       \
    COLUMN(quantity, Real, NotNull, .defaultSql = "1.0")                                     \
    COLUMN(unitPrice, Real, NotNull, .defaultSql = "0.0")                                    \
    COLUMN(lineTotal, Real, NotNull, .defaultSql = "0.0")                                    \
    COLUMN(profileId, Integer, Null, .constraint = "REFERENCES measurement_profiles (id)")   \
    COLUMN(notes, Text, Null)

TAVROSEL_DEFINE_TABLE(OrderItemsTable, "order_items", OrderItem, OrderItemsCompanion, TAVROSEL_ORDER_ITEMS_COLUMNS)

// What the cards and figures read of a line item, kept in memory for every item; the editor and the
// invoice read the whole rows of their order.
#define TAVROSEL_ORDER_ITEM_SUMMARY_FIELDS(FIELD) \
    FIELD(id)                                     \
    FIELD(orderId)                                \
    FIELD(description)                            \
    FIELD(quantity)                               \
    FIELD(lineTotal)                              \
    FIELD(profileId)

TAVROSEL_DEFINE_LEAN_ROW(OrderItemSummaryColumns, OrderItemSummary, OrderItem, TAVROSEL_ORDER_ITEM_SUMMARY_FIELDS)
