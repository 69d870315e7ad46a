/*
 * Builds one screen: a scaffold with a drawer button fills it edge to edge, and its body is a list
 * of three cards made once in the constructor.
 */
#include "cloud/google/AccountScreen.h"

#include "cloud/google/GoogleAccountCard.h"
#include "directory/DirectoryEntryCard.h"
#include "directory/referral/ReferralCard.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/CardList.h"

#include <QVBoxLayout>

AccountScreen::AccountScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("accountScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    // The language is picked here, at construction; nothing in this class picks it again.
    scaffold->setTitle(pickText(parent, QStringLiteral("Account"), QStringLiteral("Akaun")));
    layout->addWidget(scaffold);

    auto* cards = new CardList(scaffold);
    cards->setSpacing(16);
    // Each card is a child of the list's content widget, so Qt deletes it along with that widget.
    cards->add(new GoogleAccountCard(scope, cards->content()));
    cards->add(new DirectoryEntryCard(cards->content()));
    cards->add(new ReferralCard(scope, cards->content()));
    scaffold->setBody(cards);
}
