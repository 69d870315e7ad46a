#include "customers/CustomerContact.h"

#include "platform/UrlLauncher.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/SnackbarHost.h"

#include <QPointer>
#include <QUrlQuery>

namespace {

// Every byte but the unreserved ones is encoded, so "&", "#", "+", "%" or a blank in a stored phone
// stays inside its one value.
QString encodedComponent(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QCoro::Task<bool> opens(QUrl link) {
    try {
        co_return co_await urlLauncher().launch(std::move(link));
    } catch (...) {
        // A launcher that fails counts as one that could not open the link: the next way is tried.
        co_return false;
    }
}

}  // namespace

QUrl whatsAppChatLink(const QString& phone) {
    QUrl link;
    link.setScheme(QStringLiteral("whatsapp"));
    link.setHost(QStringLiteral("send"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phone"), encodedComponent(phone));
    link.setQuery(query);
    return link;
}

QUrl smsLink(const QString& phone) {
    QUrl link;
    link.setScheme(QStringLiteral("sms"));
    link.setPath(encodedComponent(phone), QUrl::StrictMode);
    return link;
}

QCoro::Task<> contactCustomer(const QWidget* context, Customer customer) {
    const QString phone = customer.phone.trimmed();
    if (phone.isEmpty()) {
        co_return;
    }
    const QPointer<const QWidget> shown(context);
    QUrl chat = whatsAppChatLink(phone);
    if (co_await opens(std::move(chat))) {
        co_return;
    }
    QUrl sms = smsLink(phone);
    if (co_await opens(std::move(sms))) {
        co_return;
    }
    if (shown && shown->isVisible()) {
        showSnackbar(shown,
                     pickText(shown, QStringLiteral("Could not open WhatsApp or SMS for this number."),
                              QStringLiteral("Tidak dapat membuka WhatsApp atau SMS untuk nombor ini.")));
    }
}
