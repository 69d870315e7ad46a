/*
 * Carries out what a user can do with a quotation: create, edit, delete and share it again.
 * Creating and editing load the invoice settings and the customer, let the user enter items, write
 * the PDF and then bring the database row in line with it; creating ends in the send sheet. The
 * flows are coroutines that wait for sheets, pages and dialogs, during which the window may close.
 * So those that touch the window after such a wait hold it in a QPointer and look at it first. The
 * QuotationFile is taken by value, so it lives in the coroutine's frame across the waits.
 */
#include "documents/quotations/QuotationFlows.h"

#include "data/CustomersRepository.h"
#include "data/QuotationsRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/DocumentFlowChecks.h"
#include "documents/ProgramFileRemoval.h"
#include "documents/ShareService.h"
#include "documents/quotations/QuotationDocument.h"
#include "documents/quotations/QuotationItemsSheet.h"
#include "documents/quotations/QuotationLineItem.h"
#include "documents/settings/InvoiceSettingsReminder.h"
#include "documents/settings/InvoiceSettingsStore.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/StorageError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ActionSheet.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/widgets/SnackbarHost.h"

#include <QFileInfo>
#include <QPointer>

namespace {

QString text(const QWidget* context, const char* english, const char* malay) {
    return pickText(context, QString::fromUtf8(english), QString::fromUtf8(malay));
}

// An empty result means the user has already been told, so the callers just end their flow.
std::optional<InvoiceSettings> settingsOrTell(ProviderScope& scope, QWidget* context) {
    std::optional<InvoiceSettings> settings = loadDocumentSettings(scope.read(invoiceSettingsStoreProvider));
    if (!settings) {
        showSnackbar(context, invoiceSettingsRequiredText(context));
    }
    return settings;
}

// A stored text that no longer reads still brings back what the quotation was worth.
std::vector<QuotationLineItem> storedItemsOrFallback(const QWidget* context, const QuotationFile& quotation) {
    std::vector<QuotationLineItem> items = parseQuotationItems(quotation.lineItemsJson);
    // With a total of 250 this gives one item priced 250. With a total of 0 the item is still
    // returned, but the editor drops it and starts with an empty row.
    if (items.empty()) {
        items.push_back({text(context, "Quotation item", "Item sebut harga"), quotation.totalAmount});
    }
    return items;
}

// Gives stored and fresh paths the same form, so that a relative and an absolute path to one file
// compare equal in editQuotation.
QString absolutePath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// The strings are taken by value because they are used only after the sheet has closed; copies in
// the coroutine's frame last that long.
QCoro::Task<> sendQuotation(QWidget* context, QString pdfPath, QString message, QString phone) {
    const QPointer<QWidget> shown(context);
    std::vector<ActionSheet::Entry> entries{
        {QStringLiteral("sendQuotationWhatsApp"), QStringLiteral("chat"),
         text(context, "Send quotation", "Hantar sebut harga"),
         text(context, "Open WhatsApp with quotation message", "Buka WhatsApp dengan mesej sebut harga")},
        {QStringLiteral("shareQuotationPdf"), QStringLiteral("picture_as_pdf"),
         text(context, "Share PDF quotation", "Kongsi PDF sebut harga")},
    };
    const QString failure =
        text(context, "Unable to open WhatsApp for quotation.", "Tidak dapat membuka WhatsApp untuk sebut harga.");
    const std::optional<int> chosen = co_await ActionSheet::choose(context, std::move(entries));
    // Closing the sheet without a choice and losing the window during the wait end the same way:
    // nothing is sent, while the quotation and its file stay.
    if (!chosen || !shown) {
        co_return;
    }
    // 0 is the first entry of the list above, the WhatsApp one. Changing the order of the entries
    // means changing this test too.
    if (*chosen == 0) {
        co_await shareService().openWhatsAppWithMessage(shown, failure, message, phone);
    } else {
        co_await shareService().sharePdfFile(shown, pdfPath, message);
    }
}

}  // namespace

QCoro::Task<> createQuotation(ProviderScope& scope, QWidget* context, std::int64_t customerId) {
    const QPointer<QWidget> shown(context);
    const std::optional<InvoiceSettings> settings = settingsOrTell(scope, context);
    if (!settings) {
        co_return;
    }
    // Checked before the items are asked for, so nobody types a list that then cannot be sent; the
    // phone is needed for the WhatsApp entry at the end.
    const std::optional<Customer> customer = scope.read(customersRepositoryProvider).getCustomerById(customerId);
    if (!hasPhone(customer)) {
        showSnackbar(context, customerPhoneRequiredText(context));
        co_return;
    }
    const std::optional<std::vector<QuotationLineItem>> items = co_await showQuotationItemsSheet(context);
    // Up to here nothing has been written and no number taken, so giving up leaves no trace.
    if (!items || items->empty() || !shown) {
        co_return;
    }
    QuotationsRepository& quotations = scope.read(quotationsRepositoryProvider);
    // The one number goes into the file name, the row and the message. No co_await stands between
    // reading the sequence and inserting the row, so this flow does not give way to another in
    // between.
    const QString number = quotationNumberFor(quotations.nextQuotationSequence());
    const QString path = whileSaving(SavedThing{QStringLiteral("the quotation"), QStringLiteral("sebut harga")}, [&] {
        const QString written = absolutePath(buildQuotationPdf(*customer, *items, number, *settings));
        // The PDF is written before the row because the row stores its path. If writing fails, the
        // exception leaves before this point and there is no row to undo. If the insert fails, the
        // file is removed and the same exception goes on.
        try {
            quotations.insertQuotation(quotationInsertCompanion(customerId, number, written, appClock().now(),
                                                                quotationTotal(*items), quotationItemsToJson(*items)));
        } catch (...) {
            // The number is new, so no row names the file: without its row it would be a quotation nobody
            // lists.
            deleteProgramFile(written, ProgramFiles::quotationsFolder());
            throw;
        }
        return written;
    });
    const QString message = buildQuotationMessage(*customer, *items, number, *settings);
    co_await sendQuotation(shown, path, message, customer->phone.trimmed());
}

QCoro::Task<> editQuotation(ProviderScope& scope, QWidget* context, QuotationFile quotation) {
    const QPointer<QWidget> shown(context);
    const std::optional<InvoiceSettings> settings = settingsOrTell(scope, context);
    if (!settings) {
        co_return;
    }
    // Read afresh, so the new PDF carries the customer's details as they are now, not as they were
    // when the quotation was made.
    const std::optional<Customer> customer =
        scope.read(customersRepositoryProvider).getCustomerById(quotation.customerId);
    if (!hasPhone(customer)) {
        showSnackbar(context, customerPhoneRequiredText(context));
        co_return;
    }
    std::vector<QuotationLineItem> stored = storedItemsOrFallback(context, quotation);
    const QString submitLabel = text(context, "Update quotation", "Kemas kini sebut harga");
    const QString title = text(context, "Edit quotation", "Sunting sebut harga");
    const std::optional<std::vector<QuotationLineItem>> items =
        co_await openQuotationItemsPage(scope, context, std::move(stored), submitLabel, title);
    // None also comes back when the page was left without submitting; the PDF and the row then
    // stay untouched.
    if (!items || items->empty()) {
        co_return;
    }
    // The number is unchanged and so is the file name: in the same folder the new PDF replaces the
    // old one, and path equals the stored path.
    const QString path = absolutePath(buildQuotationPdf(*customer, *items, quotation.quotationNumber, *settings));
    const bool changed = scope.read(quotationsRepositoryProvider)
                             .updateQuotationFile(quotation.id, path, quotationTotal(*items),
                                                  quotationItemsToJson(*items));
    if (!shown) {
        co_return;
    }
    if (!changed) {
        showSnackbar(shown, text(shown, "Unable to update quotation.", "Gagal mengemas kini sebut harga."));
        co_return;
    }
    // The paths differ when the row names a file in another place, for example after the
    // quotations folder has moved; the old copy is then removed. When they are equal the file is
    // the one just written and must stay.
    if (absolutePath(quotation.filePath) != path) {
        deleteProgramFile(quotation.filePath, ProgramFiles::quotationsFolder());
    }
    showSnackbar(shown, text(shown, "Quotation updated.", "Sebut harga dikemas kini."));
}

QCoro::Task<> confirmAndDeleteQuotation(ProviderScope& scope, QWidget* context, QuotationFile quotation) {
    const QPointer<QWidget> shown(context);
    auto* dialog = new ConfirmationDialog(
        text(context, "Delete quotation", "Padam sebut harga"),
        pickText(context, QStringLiteral("Delete %1? This cannot be undone.").arg(quotation.quotationNumber),
                 QStringLiteral("Padam %1? Tindakan ini tidak boleh diundur.").arg(quotation.quotationNumber)),
        text(context, "Delete", "Padam"), context);
    const int answer = co_await openModal(dialog);
    if (answer != QDialog::Accepted) {
        co_return;
    }
    // The row goes first: if this throws, the file is still there for the row that names it. The
    // other order could leave a listed quotation without its file. The window is not needed for
    // either step, so its closing does not stop a confirmed deletion; only the message depends on
    // it.
    scope.read(quotationsRepositoryProvider).deleteQuotation(quotation.id);
    deleteProgramFile(quotation.filePath, ProgramFiles::quotationsFolder());
    if (shown) {
        showSnackbar(shown, text(shown, "Quotation deleted.", "Sebut harga dipadam."));
    }
}

QCoro::Task<> reshareQuotation(ProviderScope& scope, QWidget* context, QuotationFile quotation) {
    const std::optional<InvoiceSettings> settings = settingsOrTell(scope, context);
    if (!settings) {
        co_return;
    }
    const std::optional<Customer> customer =
        scope.read(customersRepositoryProvider).getCustomerById(quotation.customerId);
    // Having the customer is enough here, with no test for a phone, because the file is shared
    // without addressing a number.
    if (!customer) {
        showSnackbar(context, text(context, "Customer not found.", "Pelanggan tidak dijumpai."));
        co_return;
    }
    // The PDF is built again from the stored items with the current customer and settings, so it
    // does not matter whether the earlier file still exists.
    const QString path = buildQuotationPdf(*customer, storedItemsOrFallback(context, quotation),
                                           quotation.quotationNumber, *settings);
    // An optional without a value, not an empty string, stands for sharing without a text.
    const std::optional<QString> noText;
    co_await shareService().sharePdfFile(context, path, noText);
}
