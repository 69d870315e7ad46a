#pragma once

#include "documents/pdf/PdfTable.h"

#include <QString>
#include <QStringList>

#include <vector>

struct Customer;
struct InvoiceSettings;

// What one document (an invoice, a quotation) puts on the page every document shares.
struct DocumentContent {
    QString title;                 // at the top right, e.g. "INVOICE"
    QString fileTitle;             // the title a reader shows for the file, e.g. "Invoice INV-42"
    QString fallbackName;          // the header's name when the business name is empty
    QStringList rightColumnLines;  // number and date lines under the title
    QString detailsTitle;          // the bold title of the details section
    QStringList detailsLines;
    std::vector<PdfTable::Column> columns;
    std::vector<PdfTable::Row> rows;  // the lines, then the totals rows
    QString folderName;               // in the Documents folder
    QString fileName;
};

// Lays documents out on the shared page: header, "Bill to", details, the table, the payment block
// (on a new page when less than 230 pt remain) and, when the settings ask for it, the branding footer.
class DocumentPdfBuilder {
public:
    // Loads the logo and payment QR the settings name (a missing or unreadable one is left out),
    // writes the PDF in place of any earlier file of that name and returns its path. Throws when the
    // product logo, the rendering or the file fails.
    QString build(const DocumentContent& content, const Customer& customer,
                  const InvoiceSettings& settings) const;
};

// The program's one builder.
const DocumentPdfBuilder& documentPdfBuilder();
