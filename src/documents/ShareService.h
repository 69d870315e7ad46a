#pragma once

#include "platform/core/ProgramInstance.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// How finished documents leave the program: a PDF handed to the user's share dialog, a WhatsApp chat
// opened with a prepared text, and the short message that reports a failed hand-over. Keeps no state.
class ShareService {
public:
    virtual ~ShareService() = default;

    // Offers the PDF (and the accompanying text, when given) to be opened, shown in its folder, copied
    // or saved elsewhere; completes when the user closes the dialog. Throws AppError when the file is
    // missing.
    virtual QCoro::Task<> sharePdfFile(QWidget* context, QString filePath, std::optional<QString> text);

    // Offers a short text, such as a link, to be copied or sent by WhatsApp or e-mail; completes when
    // the user closes the dialog.
    virtual QCoro::Task<> shareText(QWidget* context, QString text);

    // Opens a WhatsApp chat with the phone number and the message filled in. When WhatsApp cannot be
    // opened, the failure text is shown instead; never throws.
    virtual QCoro::Task<> openWhatsAppWithMessage(QWidget* context, QString failureText, QString message,
                                                  QString phone);

    // A 4-second message at the bottom of the context's window.
    virtual void showShareMessage(QWidget* context, const QString& text);

    static std::unique_ptr<ShareService> createDefault() { return std::make_unique<ShareService>(); }
};

inline ShareService& shareService() {
    return ProgramInstance<ShareService>::get();
}
