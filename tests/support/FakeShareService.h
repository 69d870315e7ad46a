#pragma once

#include "documents/ShareService.h"
#include "platform/core/AppError.h"

#include <QList>

#include <optional>

// Records what the program hands over instead of opening dialogs, WhatsApp or snackbars; in force for
// the life of the object.
class FakeShareService : public ShareService {
public:
    struct SharedFile {
        QString filePath;
        std::optional<QString> text;
    };
    struct WhatsAppMessage {
        QString failureText;
        QString message;
        QString phone;
    };

    QList<SharedFile> sharedFiles;
    QList<QString> sharedTexts;
    QList<WhatsAppMessage> whatsAppMessages;
    QList<QString> shownMessages;
    // When set, sharing fails with this text, as a share facility may.
    std::optional<QString> shareFailure;

    QCoro::Task<> sharePdfFile(QWidget*, QString filePath, std::optional<QString> text) override {
        sharedFiles.append({filePath, text});
        if (shareFailure) {
            throw AppError(*shareFailure);
        }
        co_return;
    }

    QCoro::Task<> shareText(QWidget*, QString text) override {
        sharedTexts.append(text);
        co_return;
    }

    QCoro::Task<> openWhatsAppWithMessage(QWidget*, QString failureText, QString message,
                                          QString phone) override {
        whatsAppMessages.append({failureText, message, phone});
        co_return;
    }

    void showShareMessage(QWidget*, const QString& text) override { shownMessages.append(text); }

private:
    ProgramInstance<ShareService>::ScopedOverride override_{*this};
};
