/*
 * Builds the card's widgets once and redraws them from the link state. The buttons change no
 * widget themselves: they start tasks that go to the auth controller, and the outcome comes back
 * through the googleAuthProvider subscription into showState. There the icon, status line and
 * buttons are set together, so nothing of an earlier state stays behind.
 */
#include "cloud/google/GoogleAccountCard.h"

#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/FilledButton.h"
#include "cloud/google/BrowserSignInNotice.h"
#include "cloud/google/GoogleAccountUnlink.h"
#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/LinkFailureWords.h"
#include "platform/MaterialIcons.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The MaterialIcons name and the tint that stand for one link state.
struct StateLook {
    QString icon;
    QColor colour;
};

// The switch has no default, so a compiler with switch warnings on can point out a Kind added
// later. The empty look after it is reached only by a value outside the enumeration.
StateLook lookOf(GoogleAuthState::Kind kind) {
    switch (kind) {
    case GoogleAuthState::Kind::signedOut:
        return {QStringLiteral("cloud_off"), QColor(158, 158, 158)};
    case GoogleAuthState::Kind::linkInProgress:
        return {QStringLiteral("sync"), QColor(71, 139, 104)};
    case GoogleAuthState::Kind::linked:
        return {QStringLiteral("cloud_done"), QColor(61, 162, 65)};
    case GoogleAuthState::Kind::error:
        return {QStringLiteral("error"), AppTheme::current().error};
    }
    return {};
}

// The context widget decides the language of the prefix and of the failure's words, so both parts
// of the line match.
QString statusLine(const GoogleAuthState& state, const QWidget* context) {
    switch (state.kind()) {
    case GoogleAuthState::Kind::signedOut:
        return pickText(context, QStringLiteral("Not linked"), QStringLiteral("Tidak dipaut"));
    case GoogleAuthState::Kind::linkInProgress:
        return pickText(context, QStringLiteral("Linking Google account..."), QStringLiteral("Memaut akaun Google..."));
    case GoogleAuthState::Kind::linked:
        // account() is not null here: GoogleAuthState::linked() is what makes this kind, and it
        // stores the account.
        return pickText(context, QStringLiteral("Linked as "), QStringLiteral("Dipaut sebagai ")) + state.account()->email;
    case GoogleAuthState::Kind::error:
        return pickText(context, QStringLiteral("Error: "), QStringLiteral("Ralat: ")) +
               linkFailureWords(state, isMalay(context));
    }
    return {};
}

}  // namespace

GoogleAccountCard::GoogleAccountCard(ProviderScope& scope, QWidget* parent)
    : Card(parent),
      icon_(new QLabel(this)),
      status_(new QLabel(this)),
      link_(new FilledButton(QString(), QStringLiteral("link"), this)),
      unlink_(new QPushButton(this)) {
    QVBoxLayout* layout = column();
    // No automatic gaps, so the distances are the ones added by hand: 8 above the status line and
    // 12 above the buttons.
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(icon_);
    auto* title = new QLabel(pickText(parent, QStringLiteral("Google Account"), QStringLiteral("Akaun Google")), this);
    QFont titleFont = title->font();
    // Relative to the label's own font, so the title follows the application's size: 10 pt becomes
    // 11.5 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    titleFont.setWeight(QFont::Medium);
    title->setFont(titleFont);
    // The stretch gives the title the rest of the row and keeps the icon at its own width.
    header->addWidget(title, 1);
    layout->addLayout(header);

    layout->addSpacing(8);
    status_->setObjectName(QStringLiteral("googleAccountStatus"));
    status_->setWordWrap(true);
    // The line can hold an e-mail address or failure text from elsewhere. Left to detect the
    // format, QLabel could render such text as markup.
    status_->setTextFormat(Qt::PlainText);
    // Lets the user select and copy a failure message.
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);
    layout->addWidget(new BrowserSignInNotice(this));

    layout->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    link_->setObjectName(QStringLiteral("googleLinkButton"));
    unlink_->setObjectName(QStringLiteral("googleUnlinkButton"));
    unlink_->setText(pickText(parent, QStringLiteral("Unlink"), QStringLiteral("Nyahpaut")));
    unlink_->setIcon(MaterialIcons::icon(QStringLiteral("link_off"), AppTheme::current().primary));
    // Equal stretch shares the row evenly. A hidden widget takes no room in the layout, so the
    // link button fills the row while nothing is linked.
    buttons->addWidget(link_, 1);
    buttons->addWidget(unlink_, 1);
    layout->addLayout(buttons);

    // Unlinking asks nothing first: linking again is one click away.
    connect(link_, &QPushButton::clicked, this, [&scope] { startTask(scope.read(googleAuthProvider).link()); });
    // Both click handlers hold the scope by reference, so it must outlive the card. With the card
    // as context, the connections end when it is destroyed.
    connect(unlink_, &QPushButton::clicked, this, [this, &scope] { startTask(unlinkGoogleAccount(this, scope)); });
    scope.listen(googleAuthProvider, this, std::function<void(GoogleAuthController&)>(
                                               [this](GoogleAuthController& auth) { showState(auth.state()); }));
}

void GoogleAccountCard::showState(const GoogleAuthState& state) {
    const StateLook look = lookOf(state.kind());
    icon_->setPixmap(MaterialIcons::icon(look.icon, look.colour).pixmap(24, 24));
    status_->setText(statusLine(state, this));
    // A running link or unlink is linkInProgress, not linked. Even a relink therefore shows "Link
    // Google Drive", disabled, with the unlink button hidden until the result arrives.
    link_->setText(state.isLinked()
                       ? pickText(this, QStringLiteral("Relink Google Drive"), QStringLiteral("Paut semula Google Drive"))
                       : pickText(this, QStringLiteral("Link Google Drive"), QStringLiteral("Paut Google Drive")));
    link_->setEnabled(state.kind() != GoogleAuthState::Kind::linkInProgress);
    unlink_->setVisible(state.isLinked());
}
