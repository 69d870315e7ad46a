#pragma once

#include <QString>

class QWidget;

// Tells the user which invoice settings invoices need: said after saving incomplete settings and
// when an invoice cannot be made without them.
QString invoiceSettingsRequiredText(const QWidget* context);
