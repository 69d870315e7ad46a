/*
 * Follows one customer's profiles through a live query and rebuilds its tiles at each delivery.
 * Rows and read errors both go through showProfiles, which switches between the hint, the failure
 * line and the card with the tiles. A tile's click opens the profile editor and its delete button
 * starts a confirmation; the handlers leave the tiles alone, which change with the next delivery.
 */
#include "customers/CustomerProfilesCard.h"

#include "customers/CustomerProfileTile.h"
#include "customers/ProfileDeletion.h"
#include "customers/measurements/MeasurementProfileEditorScreen.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/Card.h"
#include "ui/theme/Divider.h"
#include "ui/theme/ReadFailureLine.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

CustomerProfilesCard::CustomerProfilesCard(ProviderScope& scope, std::int64_t customerId,
                                           std::optional<QString> customerName, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      customerId_(customerId),
      customerName_(std::move(customerName)),
      emptyText_(new QLabel(pickText(parent, QStringLiteral("No profiles yet. Tap + to add one."),
                                     QStringLiteral("Belum ada profil. Tekan + untuk tambah.")),
                            this)),
      readFailure_(makeReadFailureLine(this)),
      card_(new Card(this)),
      tiles_(new QVBoxLayout) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    emptyText_->setObjectName(QStringLiteral("profilesEmpty"));
    emptyText_->setAlignment(Qt::AlignCenter);
    layout->addWidget(emptyText_);
    layout->addWidget(readFailure_);

    card_->addHeading(
        pickText(parent, QStringLiteral("Measurement profiles"), QStringLiteral("Profil ukuran")));
    card_->addWidget(makeDivider(card_));
    tiles_->setSpacing(0);
    card_->column()->addLayout(tiles_);
    layout->addWidget(card_);

    // Puts the widget in its empty state before the query starts, so the hint shows until the
    // first rows arrive.
    showProfiles({});
    LiveQuery<MeasurementProfile>* profiles =
        scope.read(measurementProfilesRepositoryProvider).watchProfilesOfCustomer(this, customerId);
    profiles->listen([this](const SharedRows<MeasurementProfile>& rows) { showProfiles(rows); },
                     [this](std::exception_ptr) { showProfiles({}, true); });
}

// With profiles the card is visible, without them either the hint or, after a failed read, the
// failure line. Callers pass failed only with an empty list; with rows, the card and the failure
// line would both show.
void CustomerProfilesCard::showProfiles(const SharedRows<MeasurementProfile>& profiles, bool failed) {
    readFailure_->setVisible(failed);
    emptyText_->setVisible(profiles.empty() && !failed);
    card_->setVisible(!profiles.empty());
    // The tiles are children of card_, not of the layout, so each is deleted along with its layout
    // item.
    while (QLayoutItem* item = tiles_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const MeasurementProfile& profile : profiles) {
        tiles_->addWidget(profileTile(profile, card_));
    }
}

QWidget* CustomerProfilesCard::profileTile(const MeasurementProfile& profile, QWidget* parent) {
    auto* tile = new CustomerProfileTile(profile, parent);
    // The profile is captured by value, so the handlers do not depend on the delivered rows
    // staying alive.
    connect(tile, &CustomerProfileTile::openRequested, this, [this, profile] {
        startTask(openMeasurementProfileEditor(scope_, this, customerId_, customerName_, profile));
    });
    connect(tile, &CustomerProfileTile::deleteRequested, this,
            [this, profile] { startTask(confirmDeleteProfile(scope_, profile, this)); });
    return tile;
}
