#pragma once

#include <QString>

// The business and payment details that invoices and quotations print. An unset text is "", never
// absent; a copy with some fields replaced is an ordinary copy of the struct.
struct InvoiceSettings {
    QString businessName;
    QString businessEmail;
    QString businessPhone;
    QString businessAddress;
    QString businessLogoPath;  // a file the program stored, "" when none
    QString bankAccountName;   // the account holder's name
    QString bankName;
    QString bankAccountNumber;
    QString bankPaymentQrPath;  // a file the program stored, "" when none
    QString bankNotes;          // payment notes
    QString termsAndConditions;
    bool showDueDate = false;      // print the order's due date
    bool includeWatermark = true;  // print the branding footer

    bool operator==(const InvoiceSettings&) const = default;
};
