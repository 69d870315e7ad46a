#pragma once

#include "documents/ShareDialog.h"

#include <QUrl>

// The desktop's share sheet for a short text such as a link: copy it, or open WhatsApp or the
// e-mail program with it filled in.
class ShareTextDialog : public ShareDialog {
    Q_OBJECT
public:
    ShareTextDialog(const QString& text, const QUrl& whatsAppLink, const QUrl& mailLink, QWidget* parent);
};
