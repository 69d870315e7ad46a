#pragma once

#include "data/tables/QuotationFilesTable.h"

#include <QCoroTask>

#include <cstdint>

class ProviderScope;
class QWidget;

// What the quotations card does with quotations. Each flow first needs complete invoice settings; its
// messages show on the context's window while the context lives.

// Asks for the items, writes the PDF under the next number, records it and offers it in the send sheet.
QCoro::Task<> createQuotation(ProviderScope& scope, QWidget* context, std::int64_t customerId);

// Lets the user change the items; the quotation keeps its number, file name and date of creation.
QCoro::Task<> editQuotation(ProviderScope& scope, QWidget* context, QuotationFile quotation);

// After an explicit yes: the row, then its file.
QCoro::Task<> confirmAndDeleteQuotation(ProviderScope& scope, QWidget* context, QuotationFile quotation);

// Writes the PDF again, dated today, and offers it through the share service without a text.
QCoro::Task<> reshareQuotation(ProviderScope& scope, QWidget* context, QuotationFile quotation);
