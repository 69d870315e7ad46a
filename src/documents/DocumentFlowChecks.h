#pragma once

#include "data/tables/CustomersTable.h"
#include "documents/settings/InvoiceSettings.h"

#include <QString>

#include <cstdint>
#include <optional>

class InvoiceSettingsStore;
class QWidget;

// The checks every invoice and quotation flow makes before it writes anything.

// The invoice settings as stored now, when they hold a business name and an account number (blanks
// around them ignored); none otherwise.
std::optional<InvoiceSettings> loadDocumentSettings(InvoiceSettingsStore& store);

// Whether the customer exists and has a phone (blanks around it ignored).
bool hasPhone(const std::optional<Customer>& customer);

// "Customer phone number is required to send invoice." in the context's language.
QString customerPhoneRequiredText(const QWidget* context);
