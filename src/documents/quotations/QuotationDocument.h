#pragma once

#include "data/tables/CustomersTable.h"
#include "documents/quotations/QuotationLineItem.h"

#include <QString>

#include <vector>

struct InvoiceSettings;

// The quotation, in English whatever the screens show. Both refuse an empty item list.

// Whether the text has the form of a quotation number ("QTN-" and digits). Only such a number names
// a file, so a number from a restored database cannot lead outside the quotations folder.
bool isQuotationNumber(const QString& number);

// Writes "quotation_<number>.pdf" in the quotations folder (replacing an earlier one), dated today,
// and returns its path; throws when it cannot be made or the number has not the program's form.
QString buildQuotationPdf(const Customer& customer, const std::vector<QuotationLineItem>& items,
                          const QString& quotationNumber, const InvoiceSettings& settings);

// The WhatsApp text that goes with the quotation; every line ends in a line break.
QString buildQuotationMessage(const Customer& customer, const std::vector<QuotationLineItem>& items,
                              const QString& quotationNumber, const InvoiceSettings& settings);
