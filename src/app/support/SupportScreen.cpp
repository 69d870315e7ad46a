#include "app/support/SupportScreen.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/Navigation.h"
#include "app/navigation/ScreenScaffold.h"
#include "app/theme/Card.h"
#include "app/theme/CardList.h"
#include "app/theme/FilledButton.h"
#include "platform/ExternalLink.h"
#include "platform/SnackbarHost.h"
#include "platform/core/AppConfig.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QVariant>

SupportScreen::SupportScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("supportScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(this, QStringLiteral("Support"), QStringLiteral("Bantuan")));
    layout->addWidget(scaffold);

    auto* list = new CardList(scaffold);
    const bool malay = isMalay(this);
    const auto pick = [malay](const char* english, const char* malayText) {
        return QString::fromUtf8(malay ? malayText : english);
    };
    const QString address = appConfig().supportEmailAddress;
    const CardContent cards[] = {
        {pick("Need help with Tavrosel?", "Perlukan bantuan dengan Tavrosel?"),
         pick("If you run into any issues or have suggestions, you can reach out directly to the Tavrosel team via "
              "WhatsApp or email.",
              "Jika anda menghadapi sebarang masalah atau ada cadangan, anda boleh hubungi pasukan Tavrosel melalui "
              "WhatsApp atau emel."),
         QString(), nullptr, nullptr, {}},
        {pick("Tutorial videos", "Video panduan"),
         pick("You can watch step-by-step videos on how to use Tavrosel at our tutorial section.",
              "Anda boleh menonton video langkah demi langkah cara guna Tavrosel di bahagian tutorial."),
         pick("Open tutorial videos", "Buka video tutorial"), "play_circle_outline", "supportTutorials",
         [this] { openTutorialVideos(); }},
        {pick("Built-in bug report form", "Borang lapor pepijat dalam app"),
         pick("Use the built-in form to report unexpected issues, request features, or share feedback. Crash reports "
              "can prefill technical details automatically.",
              "Gunakan borang dalam app untuk lapor isu tidak dijangka, mohon ciri baharu atau kongsi maklum balas. "
              "Laporan crash boleh isi butiran teknikal secara automatik."),
         pick("Open feedback form", "Buka borang maklum balas"), "bug_report", "supportFeedback",
         [this] { pushLocation(this, QStringLiteral("/feedback"), QVariant()); }},
        {pick("WhatsApp support group", "Kumpulan sokongan WhatsApp"),
         pick("Join the Tavrosel WhatsApp group to ask questions, report bugs, and share feedback with the developer "
              "team and other users.",
              "Sertai kumpulan WhatsApp Tavrosel untuk tanya soalan, lapor pepijat, dan berkongsi maklum balas dengan "
              "pembangun dan pengguna lain."),
         pick("Join WhatsApp support group", "Sertai kumpulan WhatsApp"), "groups", "supportGroup",
         [this] { openSupportGroup(); }},
        {pick("Email support", "Sokongan emel"),
         pick("If you prefer email, you can contact the Tavrosel support team at ",
              "Jika anda lebih suka emel, anda boleh hubungi pasukan sokongan Tavrosel di ") +
             address +
             pick(". When you write in, please include your app version (shown at the bottom of the drawer) and a "
                  "short description of the problem.",
                  ". Bila menulis, sila sertakan versi app (dipaparkan di bahagian bawah drawer) dan ringkasan "
                  "masalah."),
         address, "email", "supportEmail", [this] { copySupportEmail(); }},
    };
    for (const CardContent& card : cards) {
        list->add(makeCard(list->content(), card));
    }
    scaffold->setBody(list);
}

QWidget* SupportScreen::makeCard(QWidget* parent, const CardContent& content) {
    auto* card = new Card(parent);
    card->addHeading(content.heading);
    card->addText(content.text);
    if (!content.buttonText.isEmpty()) {
        auto* button = new FilledButton(content.buttonText, QString::fromLatin1(content.buttonIcon), card);
        button->setObjectName(QString::fromLatin1(content.buttonName));
        connect(button, &QPushButton::clicked, this, content.action);
        card->addWidget(button, Qt::AlignLeft);
    }
    return card;
}

void SupportScreen::openTutorialVideos() {
    // Nothing to say when no browser takes the link: the other ways to get help are on this screen.
    openExternalLink(appConfig().tutorialVideosLink);
}

void SupportScreen::openSupportGroup() {
    if (!openExternalLink(appConfig().supportGroupLink)) {
        showSnackbar(this, pickText(this, QStringLiteral("Could not open WhatsApp group link."),
                                    QStringLiteral("Tidak dapat membuka pautan kumpulan WhatsApp.")));
    }
}

void SupportScreen::copySupportEmail() {
    QGuiApplication::clipboard()->setText(appConfig().supportEmailAddress);
    showSnackbar(this, pickText(this, QStringLiteral("Support email copied to clipboard."),
                                QStringLiteral("Emel sokongan disalin ke papan klip.")));
}
