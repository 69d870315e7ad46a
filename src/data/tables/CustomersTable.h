/*
 * Describes the customers table as a single list of columns, which the macro at the end receives
 * by name together with the table's name and types.
 */
#pragma once

#include "data/schema/TableDefinition.h"

// One row per customer of the shop.
#define TAVROSEL_CUSTOMERS_COLUMNS(COLUMN)                                   \
    COLUMN(id, Integer, NotNull, .constraint = "PRIMARY KEY AUTOINCREMENT")  \
    COLUMN(fullName, Text, NotNull)                                          \
    COLUMN(phone, Text, NotNull, .minLength = 10, .maxLength = 15)           \
    COLUMN(email, Text, Null)                                                \
    COLUMN(address, Text, Null)                                              \
    COLUMN(notes, Text, Null)                                                \
    COLUMN(createdAt, DateTime, NotNull, .defaultSql = nowDefault)

// The list goes in unexpanded, so a column added above needs no change here.
TAVROSEL_DEFINE_TABLE(CustomersTable, "customers", Customer, CustomersCompanion, TAVROSEL_CUSTOMERS_COLUMNS)
