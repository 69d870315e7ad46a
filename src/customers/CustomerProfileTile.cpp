#include "customers/CustomerProfileTile.h"

#include "app/l10n/AppLocalizations.h"
#include "app/theme/AppTheme.h"
#include "customers/GenderDisplayText.h"
#include "platform/MaterialIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

CustomerProfileTile::CustomerProfileTile(const MeasurementProfile& profile, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("profileTile"));
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* texts = new QVBoxLayout;
    auto* label = new QLabel(profile.label, this);
    label->setObjectName(QStringLiteral("profileTileTitle"));
    auto* gender = new QLabel(genderDisplayText(profile.gender, isMalay(parent)), this);
    gender->setObjectName(QStringLiteral("profileTileSubtitle"));
    QPalette muted = gender->palette();
    muted.setColor(QPalette::WindowText, AppTheme::current().onSurfaceVariant);
    gender->setPalette(muted);
    texts->addWidget(label);
    texts->addWidget(gender);
    layout->addLayout(texts, 1);

    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("profileDelete"));
    remove->setIcon(MaterialIcons::icon(QStringLiteral("delete"), AppTheme::current().onSurfaceVariant));
    remove->setIconSize(QSize(22, 22));
    remove->setAutoRaise(true);
    connect(remove, &QToolButton::clicked, this, &CustomerProfileTile::deleteRequested);
    layout->addWidget(remove);
}

void CustomerProfileTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit openRequested();
    }
    QWidget::mouseReleaseEvent(event);
}
