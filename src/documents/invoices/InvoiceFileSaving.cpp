/*
 * Ties the PDF and its database rows together: the transaction is opened first, then the PDF is
 * written, then the rows go in and are committed.
 */
#include "documents/invoices/InvoiceFileSaving.h"

#include "data/InvoiceFilesRepository.h"
#include "documents/ProgramFileRemoval.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/StorageError.h"

#include <QFileInfo>

namespace {

// An empty path means that writePdf failed before returning one, so there is nothing to remove.
// Errors in here are swallowed to let the caller rethrow the original one.
void removeUnrecordedInvoice(InvoiceFilesRepository& invoiceFiles, const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    try {
        if (!invoiceFiles.recordsFile(path)) {
            deleteProgramFile(path, ProgramFiles::invoicesFolder());
        }
    } catch (...) {
        // Without an answer the file stays: rows of an earlier invoice may name it.
    }
}

}  // namespace

QString saveInvoiceFile(InvoiceFilesRepository& invoiceFiles, const std::vector<std::int64_t>& orderIds,
                        const std::function<QString()>& writePdf) {
    const SavedThing invoice{QStringLiteral("the invoice"), QStringLiteral("invois")};
    return whileSaving(invoice, [&] {
        // Declared outside the try block so that the handler can see it. The transaction lives
        // inside and has ended before the handler looks for rows.
        QString path;
        try {
            Transaction transaction = invoiceFiles.beginTransaction();
            path = QFileInfo(writePdf()).absoluteFilePath();
            const QDateTime now = appClock().now();
            std::vector<InvoiceFilesCompanion> rows;
            for (const std::int64_t orderId : orderIds) {
                rows.push_back(InvoiceFilesCompanion{.orderId = orderId, .filePath = path, .createdAt = now});
            }
            invoiceFiles.insertInvoiceFiles(rows);
            transaction.commit();
        } catch (...) {
            removeUnrecordedInvoice(invoiceFiles, path);
            throw;
        }
        return path;
    });
}
