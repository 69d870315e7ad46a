#pragma once

#include "data/tables/CustomersTable.h"

#include <QCoroTask>
#include <QString>

class QWidget;

// The sheet that sends a made invoice: "Invoice" opens WhatsApp on the customer's phone with the
// message, "Share PDF invoice" hands the file and the message to the share service. The sheet closes
// before either acts; dismissing it sends nothing.
QCoro::Task<> showInvoiceSendSheet(QWidget* context, QString pdfPath, QString message, Customer customer);
