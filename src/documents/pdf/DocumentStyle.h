#pragma once

#include "documents/pdf/PdfFonts.h"
#include "documents/pdf/PdfPageFormat.h"

// The page and the text of the shop's documents (invoices, quotations).

// A4 portrait with 24 pt kept free on every side.
inline const PdfPageFormat documentPage{QPageSize::A4, QPageLayout::Portrait, 24};

// Text for which a document names no size.
inline QFont documentText(bool bold = false) {
    return pdfFont(10, bold);
}
