#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class PdfDocument;
struct Customer;
struct InvoiceSettings;

// The blocks at the top of every document.

// One row across the page: the business logo (when given) in an 84 by 64 pt box, the business name
// (or the fallback name when it is empty) with its contact details, and at the right a 170 pt column
// with the document title and the document's own lines.
void documentHeader(PdfDocument& document, const std::optional<QImage>& businessLogo,
                    const InvoiceSettings& settings, const QString& fallbackName, const QString& title,
                    const QStringList& rightColumnLines);

// "Bill to", the customer's name and phone.
void billToBlock(PdfDocument& document, const Customer& customer);
