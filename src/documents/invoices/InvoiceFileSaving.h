#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class InvoiceFilesRepository;

// Writes an invoice's PDF (writePdf returns its path) and records it for each of the orders, as one
// save. The database is locked for writing first, so a file another program holds stops the save
// before the PDF is written. When the rows cannot be written after the PDF was, the PDF goes again
// unless rows of an earlier invoice name it: no invoice is left without its rows. A storage failure
// says that the invoice was not saved. Returns the PDF's absolute path.
QString saveInvoiceFile(InvoiceFilesRepository& invoiceFiles, const std::vector<std::int64_t>& orderIds,
                        const std::function<QString()>& writePdf);
