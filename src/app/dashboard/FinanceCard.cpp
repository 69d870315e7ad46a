/*
 * Shows the money figures of a DashboardSnapshot in three tiles: the outstanding balance across
 * the full width, and below it the month and the year side by side. The constructor builds the
 * layout with the wording that does not change, and showSnapshot fills in the amounts and the
 * labels that name a period. Until the first snapshot the tiles hold no amounts.
 */
#include "app/dashboard/FinanceCard.h"

#include "app/dashboard/DashboardColors.h"
#include "app/dashboard/DashboardLabels.h"
#include "app/dashboard/DashboardSnapshot.h"
#include "app/dashboard/StatTile.h"
#include "documents/DocumentFormatting.h"
#include "ui/l10n/AppLocalizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int moneyLabelLines = 4;

}  // namespace

FinanceCard::FinanceCard(QWidget* parent)
    : RoundedPanel(DashboardColors::cardBackground(), 16, parent),
      outstanding_(new StatTile(QStringLiteral("financeOutstandingTile"), {{}, {}, moneyLabelLines}, this)),
      collectedInMonth_(new StatTile(QStringLiteral("financeMonthTile"), {{}, {}, moneyLabelLines}, this)),
      collectedInYear_(new StatTile(QStringLiteral("financeYearTile"), {{}, {}, moneyLabelLines}, this)) {
    setObjectName(QStringLiteral("financeCard"));
    // This label names no period, so it is set once here; the other two tiles get theirs with each
    // snapshot.
    outstanding_->setLabel(pickText(this, QStringLiteral("Outstanding balance"), QStringLiteral("Baki belum terima")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(makeCardTitle(pickText(this, QStringLiteral("FINANCE (RM)"), QStringLiteral("KEWANGAN (RM)")), this));
    layout->addWidget(outstanding_);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // Equal stretch factors give the month and the year the same share of the row.
    row->addWidget(collectedInMonth_, 1);
    row->addWidget(collectedInYear_, 1);
    layout->addLayout(row);
    layout->addWidget(makeWrappedLabel(pickText(this, QStringLiteral("Sales do not include outstanding balance."),
                                                QStringLiteral("Kutipan tidak termasuk baki belum terima.")),
                                       this));
}

void FinanceCard::showSnapshot(const DashboardSnapshot& snapshot) {
    const DashboardStats& stats = snapshot.stats;
    outstanding_->setValue(formatRinggit(stats.outstandingBalance));
    // The label is rebuilt with the amount, so the period it names is the one the amount belongs
    // to.
    collectedInMonth_->setLabel(
        pickText(this, QStringLiteral("Sales this month (%1)"), QStringLiteral("Kutipan bulan ini (%1)"))
            .arg(snapshot.monthLabel));
    collectedInMonth_->setValue(formatRinggit(stats.collectedInMonth));
    // A plain %1 writes the number without group separators, so 2025 gives "Sales this year
    // (2025)".
    collectedInYear_->setLabel(
        pickText(this, QStringLiteral("Sales this year (%1)"), QStringLiteral("Kutipan tahun ini (%1)")).arg(snapshot.year));
    collectedInYear_->setValue(formatRinggit(stats.collectedInYear));
}
