/*
 * Builds a page of three cards inside a scaffold: the product with its version, the package's
 * details, and a privacy summary with a button that opens the full policy. The constructor makes
 * the cards in the order they are listed, and the button leads to openPrivacyPolicy(). Texts are
 * picked in English or Malay while the page is built and aren't set again here.
 */
#include "app/about/AboutScreen.h"

#include "platform/TaskRunner.h"
#include "platform/core/AppConfig.h"
#include "platform/core/AppPackageInfo.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/Card.h"
#include "ui/theme/CardList.h"
#include "ui/theme/FilledButton.h"
#include "ui/widgets/BrandLogo.h"
#include "ui/widgets/ExternalLink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Works on its own copy of the font, so the result must be set back on the label. A 10 point font
// at 1.6 becomes 16 points. The font has to be sized in points, since pointSizeF() is -1 for one
// sized in pixels. The weight is set even when left out, which makes the font normal.
QFont resized(QFont font, double factor, QFont::Weight weight = QFont::Normal) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

}  // namespace

AboutScreen::AboutScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("aboutScreen"));
    auto* layout = new QVBoxLayout(this);
    // Without margins the scaffold reaches the edges of the screen.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(this, QStringLiteral("About"), QStringLiteral("Tentang")));
    layout->addWidget(scaffold);

    auto* list = new CardList(scaffold);
    // Each card is made as a child of the list's content widget, not of the screen.
    list->add(productCard(list->content()));
    list->add(debugInfoCard(list->content()));
    list->add(privacyCard(list->content()));
    scaffold->setBody(list);
}

QWidget* AboutScreen::productCard(QWidget* parent) {
    auto* card = new Card(parent);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* logo = new BrandLogo(card);
    // A fixed size keeps the row from stretching or squeezing the logo.
    logo->setFixedSize(120, 40);
    row->addWidget(logo);

    auto* names = new QVBoxLayout;
    auto* name = new QLabel(QStringLiteral("Tavrosel"), card);
    name->setFont(resized(name->font(), 1.6));
    names->addWidget(name);
    auto* version = new QLabel(QStringLiteral("Version ") + AppPackageInfo::versionText(), card);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setFont(resized(version->font(), 0.85));
    names->addWidget(version);
    // The stretch of 1 gives the names the width left beside the logo.
    row->addLayout(names, 1);
    card->column()->addLayout(row);

    // The two languages are separate literals, so a change to one has to be carried over to the
    // other by hand.
    card->addText(pickText(
                      this,
                      QStringLiteral("Tavrosel helps you manage tailoring customers and orders in one place. Keep full "
                                     "measurement profiles, store reference photos, control your calendar so you "
                                     "don\u2019t overbook, and generate simple invoices, all from your phone."),
                      QStringLiteral("Tavrosel - Urus pelanggan & tempahan jahitan dengan lebih teratur. Rekod ukuran "
                                     "lengkap, simpan gambar rujukan, kawal slot kalendar supaya tak overbook, dan "
                                     "keluarkan invois - semua dalam satu sistem mobile-friendly.")))
        ->setObjectName(QStringLiteral("aboutDescription"));
    return card;
}

QWidget* AboutScreen::debugInfoCard(QWidget* parent) {
    auto* card = new Card(parent);
    card->setObjectName(QStringLiteral("aboutDebugInfo"));
    card->addHeading(pickText(this, QStringLiteral("Debug info"), QStringLiteral("Maklumat debug")));
    // One label holds all three lines, split by newlines; their captions stay in English in both
    // languages, unlike the heading.
    card->addText(QStringLiteral("Package: ") + AppPackageInfo::packageName() + QStringLiteral("\nVersion: ") +
                  AppPackageInfo::version() + QStringLiteral("\nBuild: ") + AppPackageInfo::buildNumber())
        ->setObjectName(QStringLiteral("aboutDebugLines"));
    return card;
}

QWidget* AboutScreen::privacyCard(QWidget* parent) {
    auto* card = new Card(parent);
    card->addHeading(pickText(this, QStringLiteral("Privacy & data"), QStringLiteral("Privasi & data")));
    card->addText(pickText(
        this,
        QStringLiteral("Tavrosel stores your tailoring data (customers, measurements, orders, and images) locally on "
                       "your device. Some account and referral details (such as linked profile info and referral "
                       "stats) may be cached locally to support app features. If you turn on Google Drive backup, a "
                       "copy is saved in your own Drive account. We do not show ads or use advertising trackers. For "
                       "full details, please read the Privacy Policy."),
        QStringLiteral("Tavrosel menyimpan data jahitan anda (pelanggan, ukuran, tempahan dan imej) secara tempatan "
                       "pada peranti anda. Sesetengah maklumat akaun dan rujukan (contohnya maklumat profil dipaut dan "
                       "statistik rujukan) mungkin dicache secara tempatan untuk menyokong ciri aplikasi. Jika anda "
                       "hidupkan backup Google Drive, satu salinan akan disimpan dalam akaun Drive anda sendiri. Kami "
                       "tidak memaparkan iklan atau menggunakan penjejak pengiklanan. Untuk maklumat penuh, sila baca "
                       "Polisi Privasi.")));
    // The date is typed into both strings, so a new policy date means editing each of them.
    QLabel* updated = card->addText(pickText(this, QStringLiteral("Privacy Policy last updated: 24 March 2026"),
                                             QStringLiteral("Polisi Privasi dikemaskini terakhir: 24 Mac 2026")));
    // A factor of 1.0 keeps the size, so just the weight changes.
    updated->setFont(resized(updated->font(), 1.0, QFont::DemiBold));

    auto* open = new FilledButton(pickText(this, QStringLiteral("View full Privacy Policy"),
                                           QStringLiteral("Lihat Polisi Privasi penuh")),
                                  QStringLiteral("open_in_new"), card);
    open->setObjectName(QStringLiteral("aboutPrivacyPolicy"));
    // With the screen as receiver, the connection ends when the screen is destroyed. The signal's
    // checked flag is dropped because the method takes no argument.
    connect(open, &QPushButton::clicked, this, &AboutScreen::openPrivacyPolicy);
    card->addWidget(open, Qt::AlignRight);
    return card;
}

void AboutScreen::openPrivacyPolicy() {
    // The link and the failure message are both looked up at the click, so the message follows the
    // language in force then, even if the page was built in the other one.
    startTask(openExternalLink(this, QUrl(appConfig().privacyPolicyLink),
                               pickText(this, QStringLiteral("Could not open Privacy Policy link."),
                                        QStringLiteral("Tidak dapat membuka pautan Polisi Privasi."))));
}
