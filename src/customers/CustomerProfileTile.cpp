/*
 * Builds the row of one profile, its label over the gender text, with a delete button at the
 * right. The button deletes nothing itself: its click leaves as deleteRequested, on which
 * CustomerProfilesCard starts the confirmation. The texts are set once, so a changed profile needs
 * a new tile.
 */
#include "customers/CustomerProfileTile.h"

#include "customers/GenderDisplayText.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/IconToolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

CustomerProfileTile::CustomerProfileTile(const MeasurementProfile& profile, QWidget* parent)
    : ClickableTile(parent) {
    setObjectName(QStringLiteral("profileTile"));
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* texts = new QVBoxLayout;
    auto* label = new QLabel(profile.label, this);
    label->setObjectName(QStringLiteral("profileTileTitle"));
    auto* gender = new QLabel(genderDisplayText(profile.gender, isMalay(parent)), this);
    gender->setObjectName(QStringLiteral("profileTileSubtitle"));
    gender->setProperty("role", QStringLiteral("muted"));
    texts->addWidget(label);
    texts->addWidget(gender);
    // The stretch takes the spare width and pushes the delete button to the right edge.
    layout->addLayout(texts, 1);

    auto* remove =
        iconToolButton(QStringLiteral("profileDelete"), QStringLiteral("delete"), QString(), this, 22);
    connect(remove, &QToolButton::clicked, this, &CustomerProfileTile::deleteRequested);
    layout->addWidget(remove);
}
