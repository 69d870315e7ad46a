#pragma once

#include <QStringList>

struct InvoiceSettings;

// The pieces that the WhatsApp texts of invoices and quotations share.

// "Payment details:" with the bank lines, after an empty line; only when the settings hold both the
// account holder's name and the account number.
void appendPaymentLines(QStringList& message, const InvoiceSettings& settings);

// "Thank you," and the business name, after an empty line; only when there is a business name.
void appendThanks(QStringList& message, const InvoiceSettings& settings);

// The lines as one text, every line ending in a line break.
QString messageText(const QStringList& lines);
