/*
 * Defines the orders table with its full row Order, its companion for partial writes, and
 * OrderSummary, a smaller row of twelve of the order's fields. Where foreign keys are enforced,
 * the references set the order of inserts: customer, then measurement profile, then order, then
 * the order's items and invoices. A new column reaches OrderSummary only when it is also named in
 * the summary list, and a name there has to be a column of the full list. customerId and profileId
 * are separate references, so keeping the profile with the same customer is up to the writer.
 */
#pragma once

#include "data/schema/TableDefinition.h"

// One order of a customer, made to one measurement profile.
#define TAVROSEL_ORDERS_COLUMNS(COLUMN)                                                       \
    COLUMN(id, Integer, NotNull, .constraint = "PRIMARY KEY AUTOINCREMENT")                   \
    COLUMN(customerId, Integer, NotNull, .constraint = "REFERENCES customers (id)")            \
    COLUMN(profileId, Integer, NotNull, .constraint = "REFERENCES measurement_profiles (id)")  \
    COLUMN(garmentType, Text, NotNull)                                                        \
    COLUMN(datePlaced, DateTime, Null)                                                        \
    COLUMN(dueDate, DateTime, NotNull)                                                        \
    COLUMN(fittingDate, DateTime, Null)                                                       \
    COLUMN(tailorAssigned, Text, Null)                                                        \
    COLUMN(deposit, Real, NotNull, .defaultSql = "0.0")                                       \
    COLUMN(balance, Real, NotNull, .defaultSql = "0.0")                                       \
    COLUMN(quantity, Real, NotNull, .defaultSql = "1.0")                                      \
    COLUMN(fitStyle, Text, Null)                                                              \
    COLUMN(fabricType, Text, Null)                                                            \
    COLUMN(fabricCode, Text, Null)                                                            \
    COLUMN(fabricColorPattern, Text, Null)                                                    \
    COLUMN(fabricSource, Text, Null)                                                          \
    COLUMN(fabricLengthUsed, Real, Null)                                                      \
    COLUMN(collarType, Text, Null)                                                            \
    COLUMN(sleeveStyle, Text, Null)                                                           \
    COLUMN(cuffType, Text, Null)                                                              \
    COLUMN(placketStyle, Text, Null)                                                          \
    COLUMN(pocketStyle, Text, Null)                                                           \
    COLUMN(pocketCount, Integer, Null)                                                        \
    COLUMN(buttonType, Text, Null)                                                            \
    COLUMN(buttonColor, Text, Null)                                                           \
    COLUMN(buttonCount, Integer, Null)                                                        \
    COLUMN(hasLining, Flag, NotNull, .defaultSql = "0")                                       \
    COLUMN(liningType, Text, Null)                                                            \
    COLUMN(hemStyle, Text, Null)                                                              \
    COLUMN(waistbandStyle, Text, Null)                                                        \
    COLUMN(hasPleatsDarts, Flag, NotNull, .defaultSql = "0")                                  \
    COLUMN(pleatsDartsCount, Integer, Null)                                                   \
    COLUMN(closureType, Text, Null)                                                           \
    COLUMN(easeAdjustment, Text, Null)                                                        \
    COLUMN(fittingNotes, Text, Null)                                                          \
    COLUMN(postureNotes, Text, Null)                                                          \
    COLUMN(basePrice, Real, Null)                                                             \
    COLUMN(addonsCost, Real, Null)                                                            \
    COLUMN(fabricCost, Real, Null)                                                            \
    COLUMN(totalPrice, Real, Null)                                                            \
    COLUMN(postageFee, Real, NotNull, .defaultSql = "0.0")                                    \
    COLUMN(paymentStatus, Text, Null)                                                         \
    COLUMN(paymentMethod, Text, Null)                                                         \
    COLUMN(deliveryMethod, Text, Null)                                                        \
    COLUMN(deliveryAddress, Text, Null)                                                       \
    COLUMN(urgency, Text, Null)                                                               \
    COLUMN(status, Text, NotNull, .defaultSql = "'new'", .minLength = 1, .maxLength = 32)     \
    COLUMN(notes, Text, Null)

// defaultSql holds SQL text, not a C++ value: status gets 'new' with its own single quotes, a
// three-letter string within the 1 to 32 length range, and the two flags get 0, which is false.
// The options of an entry are designated initializers, so they must keep the order of the option
// members, as in .defaultSql, .minLength, .maxLength. deposit, balance, quantity and postageFee
// cannot be null, while a null totalPrice stays distinct from a price of 0. balance is a stored
// column of its own, not one computed from totalPrice and deposit. dueDate has no default and must
// be given.
TAVROSEL_DEFINE_TABLE(OrdersTable, "orders", Order, OrdersCompanion, TAVROSEL_ORDERS_COLUMNS)

// What lists, cards, the calendar and the figures read of an order, kept in memory for every order;
// the editor and the invoice read the whole row when they open one.
#define TAVROSEL_ORDER_SUMMARY_FIELDS(FIELD)                                                   \
    FIELD(id)                                                                                 \
    FIELD(customerId)                                                                         \
    FIELD(profileId)                                                                          \
    FIELD(garmentType)                                                                        \
    FIELD(datePlaced)                                                                         \
    FIELD(dueDate)                                                                            \
    FIELD(deposit)                                                                            \
    FIELD(balance)                                                                            \
    FIELD(quantity)                                                                           \
    FIELD(totalPrice)                                                                         \
    FIELD(postageFee)                                                                         \
    FIELD(status)

TAVROSEL_DEFINE_LEAN_ROW(OrderSummaryColumns, OrderSummary, Order, TAVROSEL_ORDER_SUMMARY_FIELDS)
