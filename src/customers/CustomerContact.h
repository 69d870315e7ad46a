#pragma once

#include "data/tables/CustomersTable.h"

#include <QCoroTask>
#include <QUrl>

class QWidget;

// "whatsapp://send?phone=…" with the phone as one encoded query value.
QUrl whatsAppChatLink(const QString& phone);
// "sms:…" with the phone as the encoded path.
QUrl smsLink(const QString& phone);

// Opens a WhatsApp chat with the customer's stored phone (trimmed), else an SMS to it, else shows a
// snackbar on the context's window while the context is still shown. A blank phone does nothing.
QCoro::Task<> contactCustomer(const QWidget* context, Customer customer);
