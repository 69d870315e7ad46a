/*
 * Lays out the ways to get help as a list of cards, built from a local table of texts and actions.
 * makeCard turns each row into widgets and connects its button, and the actions open a link, push
 * the feedback route or copy the address. Texts are chosen in the constructor, so a screen that
 * already exists keeps its language. The links and the address come from the application's
 * configuration, and the message for a failed link or a finished copy appears as a snackbar.
 */
#include "app/support/SupportScreen.h"

#include "platform/TaskRunner.h"
#include "platform/core/AppConfig.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/Card.h"
#include "ui/theme/CardList.h"
#include "ui/theme/FilledButton.h"
#include "ui/widgets/ExternalLink.h"
#include "ui/widgets/SnackbarHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QVariant>

SupportScreen::SupportScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("supportScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The scaffold supplies the title and the drawer button, so this widget's own layout adds no
    // margins around it.
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(this, QStringLiteral("Support"), QStringLiteral("Bantuan")));
    layout->addWidget(scaffold);

    auto* list = new CardList(scaffold);
    // Used twice in the last card, within its sentence and as the button's label, so both show the
    // same address.
    const QString address = appConfig().supportEmailAddress;
    // Each row is filled by position: heading, text, button text, icon, object name, action. A new
    // field in CardContent therefore belongs at the end, or every row has to be changed. The order
    // of the rows is the order on screen. The first row is an introduction: its button text is
    // empty, so its null icon and name are never read.
    const CardContent cards[] = {
        {pickText(this, QStringLiteral("Need help with Tavrosel?"),
                  QStringLiteral("Perlukan bantuan dengan Tavrosel?")),
         pickText(this,
                  QStringLiteral("If you run into any issues or have suggestions, you can reach out directly to the "
                                 "Tavrosel team via WhatsApp or email."),
                  QStringLiteral("Jika anda menghadapi sebarang masalah atau ada cadangan, anda boleh hubungi pasukan "
                                 "Tavrosel melalui WhatsApp atau emel.")),
         QString(), nullptr, nullptr, {}},
        {pickText(this, QStringLiteral("Tutorial videos"), QStringLiteral("Video panduan")),
         pickText(this,
                  QStringLiteral("You can watch step-by-step videos on how to use Tavrosel at our tutorial "
                                 "section."),
                  QStringLiteral("Anda boleh menonton video langkah demi langkah cara guna Tavrosel di bahagian "
                                 "tutorial.")),
         pickText(this, QStringLiteral("Open tutorial videos"), QStringLiteral("Buka video tutorial")),
         "play_circle_outline", "supportTutorials", [this] { openTutorialVideos(); }},
        {pickText(this, QStringLiteral("Built-in bug report form"), QStringLiteral("Borang lapor pepijat dalam app")),
         pickText(this,
                  QStringLiteral("Use the built-in form to report unexpected issues, request features, or share "
                                 "feedback. Crash reports can prefill technical details automatically."),
                  QStringLiteral("Gunakan borang dalam app untuk lapor isu tidak dijangka, mohon ciri baharu atau "
                                 "kongsi maklum balas. Laporan crash boleh isi butiran teknikal secara automatik.")),
         pickText(this, QStringLiteral("Open feedback form"), QStringLiteral("Buka borang maklum balas")), "bug_report",
         "supportFeedback", [this] { pushLocation(this, QStringLiteral("/feedback"), QVariant()); }},
        {pickText(this, QStringLiteral("WhatsApp support group"), QStringLiteral("Kumpulan sokongan WhatsApp")),
         pickText(this,
                  QStringLiteral("Join the Tavrosel WhatsApp group to ask questions, report bugs, and share feedback "
                                 "with the developer team and other users."),
                  QStringLiteral("Sertai kumpulan WhatsApp Tavrosel untuk tanya soalan, lapor pepijat, dan berkongsi "
                                 "maklum balas dengan pembangun dan pengguna lain.")),
         pickText(this, QStringLiteral("Join WhatsApp support group"), QStringLiteral("Sertai kumpulan WhatsApp")),
         "groups", "supportGroup", [this] { openSupportGroup(); }},
        {pickText(this, QStringLiteral("Email support"), QStringLiteral("Sokongan emel")),
         pickText(this, QStringLiteral("If you prefer email, you can contact the Tavrosel support team at "),
                  QStringLiteral("Jika anda lebih suka emel, anda boleh hubungi pasukan sokongan Tavrosel di ")) +
             address +
             pickText(this,
                      QStringLiteral(". When you write in, please include your app version (shown at the bottom of "
                                     "the drawer) and a short description of the problem."),
                      QStringLiteral(". Bila menulis, sila sertakan versi app (dipaparkan di bahagian bawah drawer) "
                                     "dan ringkasan masalah.")),
         address, "email", "supportEmail", [this] { copySupportEmail(); }},
    };
    // The table lives only until the constructor ends. That is enough, because the widgets receive
    // the texts during this loop and each connection keeps its own copy of the action.
    for (const CardContent& card : cards) {
        list->add(makeCard(list->content(), card));
    }
    scaffold->setBody(list);
}

// Builds one card from top to bottom in the order heading, text, button. The result is owned by
// the given parent, so the caller only has to place it.
QWidget* SupportScreen::makeCard(QWidget* parent, const CardContent& content) {
    auto* card = new Card(parent);
    card->addHeading(content.heading);
    card->addText(content.text);
    // The button text decides whether there is a button at all; icon, name and action are used
    // only inside this branch. A row with a button must therefore supply a name and an icon, since
    // both are converted from C strings here.
    if (!content.buttonText.isEmpty()) {
        auto* button = new FilledButton(content.buttonText, QString::fromLatin1(content.buttonIcon), card);
        button->setObjectName(QString::fromLatin1(content.buttonName));
        // With this screen as the context object, Qt drops the connection when the screen is
        // destroyed, so an action that captured the screen cannot run after it.
        connect(button, &QPushButton::clicked, this, content.action);
        card->addWidget(button, Qt::AlignLeft);
    }
    return card;
}

void SupportScreen::openTutorialVideos() {
    // Nothing to say when no browser takes the link: the other ways to get help are on this screen.
    startTask(openExternalLink(this, QUrl(appConfig().tutorialVideosLink), QString()));
}

// The failure text is picked before the link is tried and handed over with it, so openExternalLink
// needs to know nothing about this screen's wording. The click returns without waiting for the
// outcome, as the work is left to startTask.
void SupportScreen::openSupportGroup() {
    startTask(openExternalLink(this, QUrl(appConfig().supportGroupLink),
                               pickText(this, QStringLiteral("Could not open WhatsApp group link."),
                                        QStringLiteral("Tidak dapat membuka pautan kumpulan WhatsApp."))));
}

// The email button starts no mail program: it puts the address on the clipboard. The snackbar is
// the only visible sign that the click did something, so it belongs with every copy.
void SupportScreen::copySupportEmail() {
    QGuiApplication::clipboard()->setText(appConfig().supportEmailAddress);
    showSnackbar(this, pickText(this, QStringLiteral("Support email copied to clipboard."),
                                QStringLiteral("Emel sokongan disalin ke papan klip.")));
}
