#include "app/settings/SettingsScreen.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/ScreenScaffold.h"
#include "app/settings/DangerZoneCard.h"
#include "app/settings/LanguageUnitCard.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int widestColumn = 720;

}  // namespace

SettingsScreen::SettingsScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settingsScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(parent, QStringLiteral("Settings"), QStringLiteral("Tetapan")));
    layout->addWidget(scaffold);

    auto* scroll = new QScrollArea(scaffold);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* pageLayout = new QHBoxLayout(page);
    auto* column = new QWidget(page);
    column->setMaximumWidth(widestColumn);
    cards_ = new QVBoxLayout(column);
    cards_->setContentsMargins(16, 16, 16, 16);
    cards_->setSpacing(16);
    // A readable column, centred on wide windows.
    pageLayout->addStretch(1);
    pageLayout->addWidget(column, 100);
    pageLayout->addStretch(1);
    scroll->setWidget(page);
    scaffold->setBody(scroll);

    addCard(new LanguageUnitCard(scope, column));
    // The Drive backup, invoice settings and measurement form cards join here, in that order.
    addCard(new DangerZoneCard(scope, column));
    cards_->addStretch();
}

void SettingsScreen::addCard(QWidget* card) {
    cards_->addWidget(card);
}
