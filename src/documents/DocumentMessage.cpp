/*
 * Builds a message as a list of lines: each append function adds its whole block or nothing, and
 * messageText joins the list at the end.
 */
#include "documents/DocumentMessage.h"

#include "documents/settings/InvoiceSettings.h"

void appendPaymentLines(QStringList& message, const InvoiceSettings& settings) {
    if (settings.bankAccountName.isEmpty() || settings.bankAccountNumber.isEmpty()) {
        return;
    }
    // The empty string becomes the blank line that sets the block apart once the lines are joined.
    message << QString() << QStringLiteral("Payment details:");
    // The bank's name is optional; without it the block simply has one line fewer.
    if (!settings.bankName.isEmpty()) {
        message << QStringLiteral("Bank: ") + settings.bankName;
    }
    message << QStringLiteral("Account name: ") + settings.bankAccountName
            << QStringLiteral("Account no.: ") + settings.bankAccountNumber;
}

void appendThanks(QStringList& message, const InvoiceSettings& settings) {
    if (!settings.businessName.isEmpty()) {
        message << QString() << QStringLiteral("Thank you,") << settings.businessName;
    }
}

QString messageText(const QStringList& lines) {
    // join puts breaks only between lines, so the last one gets its own: "a" and "b" give
    // "a\nb\n". An empty list gives a single break.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
