/*
 * Defines the invoice_files table and its row types from one column list. A row refers to its
 * order and needs a creation time from the caller, since createdAt is NotNull without a default;
 * driveFileId may stay null.
 */
#pragma once

#include "data/schema/TableDefinition.h"

// One generated invoice document of an order.
#define TAVROSEL_INVOICE_FILES_COLUMNS(COLUMN)                                 \
    COLUMN(id, Integer, NotNull, .constraint = "PRIMARY KEY AUTOINCREMENT")    \
    COLUMN(orderId, Integer, NotNull, .constraint = "REFERENCES orders (id)")  \
    COLUMN(filePath, Text, NotNull)                                            \
    COLUMN(createdAt, DateTime, NotNull)                                       \
    COLUMN(driveFileId, Text, Null)

TAVROSEL_DEFINE_TABLE(InvoiceFilesTable, "invoice_files", InvoiceFile, InvoiceFilesCompanion,
                      TAVROSEL_INVOICE_FILES_COLUMNS)
