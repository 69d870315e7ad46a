#include "documents/ShareService.h"

#include "documents/ShareFileDialog.h"
#include "documents/ShareTextDialog.h"
#include "platform/AwaitDialog.h"
#include "platform/Router.h"
#include "platform/UrlLauncher.h"
#include "platform/core/AppError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/SnackbarHost.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

// Every byte of the UTF-8 text as %XX except A-Z a-z 0-9 and - _ . ! ~ * ' ( ), the set that
// encodeURIComponent of ECMAScript leaves as it is; `alsoKeep` adds characters to that set.
QByteArray encodeUriComponent(const QString& text, const QByteArray& alsoKeep = {}) {
    return text.toUtf8().toPercentEncoding("!*'()" + alsoKeep);
}

QUrl whatsAppSendLink(const QString& phone, const QString& message) {
    // "+" stays readable in a phone number; anything else that is not a digit is encoded so that a
    // stored "&" or "#" cannot add parameters or cut the link short.
    const QByteArray link =
        "whatsapp://send?phone=" + encodeUriComponent(phone, "+") + "&text=" + encodeUriComponent(message);
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

// Through the router when there is one, so that leaving the page closes the dialog; the wait ends
// also when the dialog is destroyed unfinished.
QCoro::Task<> showShareDialog(QWidget* context, QPointer<QDialog> dialog) {
    if (Router* router = Router::of(context)) {
        co_await router->openOverlay(dialog);
    } else {
        dialog->open();
        co_await awaitDialog(dialog);
    }
    if (dialog) {
        dialog->deleteLater();
    }
}

}  // namespace

QCoro::Task<> ShareService::sharePdfFile(QWidget* context, QString filePath, std::optional<QString> text) {
    const QFileInfo file(filePath);
    if (!file.isFile()) {
        throw AppError(
            pickText(context, QStringLiteral("File not found: %1"), QStringLiteral("Fail tidak dijumpai: %1"))
                .arg(file.fileName()));
    }
    co_await showShareDialog(context, new ShareFileDialog(file.absoluteFilePath(), text, context));
}

QCoro::Task<> ShareService::shareText(QWidget* context, QString text) {
    const QByteArray encoded = encodeUriComponent(text);
    const QUrl whatsApp = QUrl::fromEncoded("whatsapp://send?text=" + encoded, QUrl::StrictMode);
    const QUrl mail = QUrl::fromEncoded("mailto:?body=" + encoded, QUrl::StrictMode);
    co_await showShareDialog(context, new ShareTextDialog(text, whatsApp, mail, context));
}

QCoro::Task<> ShareService::openWhatsAppWithMessage(QWidget* context, QString failureText, QString message,
                                                    QString phone) {
    const QPointer<QWidget> shown(context);
    QUrl chat = whatsAppSendLink(phone, message);
    bool opened = false;
    try {
        opened = co_await urlLauncher().launch(std::move(chat));
    } catch (...) {
        // Whatever went wrong, the user learns it the same way: WhatsApp did not open.
        opened = false;
    }
    if (!opened && shown) {
        showShareMessage(shown, failureText);
    }
}

void ShareService::showShareMessage(QWidget* context, const QString& text) {
    showSnackbar(context, text);
}
