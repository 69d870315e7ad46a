/*
 * Stacks the settings cards in a width-limited column inside a scroll area, which is the body of
 * the screen's scaffold. Each card gets the same scope and does its own reading and saving, so the
 * order of the addWidget calls is only the order on screen.
 */
#include "app/settings/SettingsScreen.h"

#include "app/settings/DangerZoneCard.h"
#include "app/settings/LanguageUnitCard.h"
#include "cloud/backup/DriveBackupCard.h"
#include "cloud/backup/FirstBackupLook.h"
#include "customers/measurements/MeasurementFormSettingsCard.h"
#include "documents/settings/InvoiceSettingsCard.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"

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
    // Lets the page follow the width of the viewport; otherwise it would keep its own size and the
    // column could not be centred.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* pageLayout = new QHBoxLayout(page);
    auto* column = new QWidget(page);
    column->setMaximumWidth(widestColumn);
    auto* cards = new QVBoxLayout(column);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(16);
    // A readable column, centred on wide windows.
    pageLayout->addStretch(1);
    // The column outweighs the side stretches 100 to 1 until it meets its maximum. Margins and
    // spacing aside, a page 1020 wide would offer it 1000; it stops at 720, and each side gets
    // 150.
    pageLayout->addWidget(column, 100);
    pageLayout->addStretch(1);
    scroll->setWidget(page);
    scaffold->setBody(scroll);

    cards->addWidget(new LanguageUnitCard(scope, column));
    cards->addWidget(new DriveBackupCard(scope, column));
    cards->addWidget(new InvoiceSettingsCard(scope, column));
    cards->addWidget(new MeasurementFormSettingsCard(scope, column));
    cards->addWidget(new DangerZoneCard(scope, column));
    cards->addStretch();
    lookForBackupsWhenLinked(scope, this);
}
