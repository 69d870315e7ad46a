#pragma once

#include <QCoroTask>

class QWidget;

// "Invoices": what the invoice settings lack, with "Cancel" and "Settings", which goes to the settings
// screen.
QCoro::Task<> showInvoiceSettingsRequiredDialog(QWidget* context);
