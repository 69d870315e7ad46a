/*
 * Builds the charts part of the dashboard once and refills it from snapshots. The constructor
 * creates the cards for the two charts, the weekly breakdown, the statistics and the export
 * controls; showSnapshot then changes only their titles, bars and texts. User input travels the
 * other way: taps on a month bar or a week row and choices in the export controls leave as signals
 * of this widget, which does not act on them itself.
 */
#include "app/dashboard/ChartsSection.h"

#include "app/dashboard/AnalyticsExportControls.h"
#include "app/dashboard/BarChart.h"
#include "app/dashboard/DashboardLabels.h"
#include "app/dashboard/DashboardSnapshot.h"
#include "app/dashboard/MonthName.h"
#include "app/dashboard/SectionCard.h"
#include "app/dashboard/WeekBreakdownRow.h"
#include "documents/DocumentFormatting.h"
#include "ui/l10n/AppLocalizations.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Passed to productLines for the list on screen. The PDF's product table has its own constant of
// 20, so changing one leaves the other as it is.
constexpr std::size_t listedProducts = 10;

// Returns a plain container and, through layout, the vertical layout to fill. The layout belongs
// to the new widget, so the caller only borrows the pointer.
QWidget* column(QWidget* parent, QVBoxLayout** layout) {
    auto* widget = new QWidget(parent);
    *layout = new QVBoxLayout(widget);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(4);
    return widget;
}

}  // namespace

// The charts and export controls are created before the cards that wrap them. The year and month
// cards take their charts as constructor arguments, so the charts must stay declared ahead of the
// cards in the class.
ChartsSection::ChartsSection(QWidget* parent)
    : QWidget(parent),
      yearChart_(new BarChart(QStringLiteral("yearChart"), this)),
      monthChart_(new BarChart(QStringLiteral("monthChart"), this)),
      yearCard_(new SectionCard(QStringLiteral("yearChartCard"), yearChart_, this)),
      monthCard_(new SectionCard(QStringLiteral("monthChartCard"), monthChart_, this)),
      exportControls_(new AnalyticsExportControls(this)) {
    setObjectName(QStringLiteral("chartsSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(makeCardTitle(pickText(this, QStringLiteral("CHARTS"), QStringLiteral("LAPORAN")), this));
    layout->addWidget(yearCard_);
    layout->addWidget(monthCard_);
    layout->addWidget(addWeeksCard());
    layout->addWidget(addStatisticsCard());
    auto* exportCard = new SectionCard(QStringLiteral("exportCard"), exportControls_, this);
    exportCard->setTitle(pickText(this, QStringLiteral("Export Analytics PDF"), QStringLiteral("Eksport Analitik PDF")));
    layout->addWidget(exportCard);

    // Only the year chart gets a tap action; its column index is the zero-based month, as the bars
    // run from January to December. The month chart has none, and weeks are chosen through the
    // rows of the weeks card.
    yearChart_->setTapAction([this](int index) { emit monthBarTapped(index); });
    // These connections join signal to signal, so the choices are relayed with their arguments
    // unchanged.
    connect(exportControls_, &AnalyticsExportControls::reportModeChosen, this, &ChartsSection::reportModeChosen);
    connect(exportControls_, &AnalyticsExportControls::yearChosen, this, &ChartsSection::yearChosen);
    connect(exportControls_, &AnalyticsExportControls::monthChosen, this, &ChartsSection::monthChosen);
    connect(exportControls_, &AnalyticsExportControls::exportPressed, this, &ChartsSection::exportPressed);
}

// Creates one row for each slot of weekRows_, so the array's size decides how many weeks are
// listed. The rows stay for the life of the section and are only given new contents later.
SectionCard* ChartsSection::addWeeksCard() {
    QVBoxLayout* rows = nullptr;
    QWidget* content = column(this, &rows);
    for (int i = 0; i < int(weekRows_.size()); ++i) {
        // Dividers go between rows and not above the first: five rows would get four dividers.
        if (i > 0) {
            rows->addWidget(dashboardDivider(content));
        }
        weekRows_[i] = new WeekBreakdownRow(i, content);
        connect(weekRows_[i], &WeekBreakdownRow::clicked, this, &ChartsSection::weekTapped);
        rows->addWidget(weekRows_[i]);
    }
    auto* card = new SectionCard(QStringLiteral("weeksCard"), content, this);
    card->setTitle(pickText(this, QStringLiteral("Weekly Collected Breakdown"), QStringLiteral("Pecahan Kutipan Mingguan")));
    return card;
}

// The postage and product labels start empty because their texts depend on the snapshot. They are
// kept in members so that showSnapshot can fill them, and must therefore exist before its first
// call.
SectionCard* ChartsSection::addStatisticsCard() {
    QVBoxLayout* lines = nullptr;
    QWidget* content = column(this, &lines);
    postage_ = makeWrappedLabel(QString(), content);
    postage_->setObjectName(QStringLiteral("postageLine"));
    products_ = makeWrappedLabel(QString(), content);
    products_->setObjectName(QStringLiteral("productLines"));
    lines->addWidget(postage_);
    lines->addWidget(makeBoldLabel(pickText(this, QStringLiteral("Collected by product"),
                                            QStringLiteral("Kutipan mengikut produk")),
                                   content));
    lines->addWidget(products_);
    auto* card = new SectionCard(QStringLiteral("statisticsCard"), content, this);
    card->setTitle(pickText(this, QStringLiteral("Collected Statistics"), QStringLiteral("Statistik Kutipan")));
    return card;
}

void ChartsSection::showSnapshot(const DashboardSnapshot& snapshot, const QString& localeName) {
    const DashboardStats& stats = snapshot.stats;
    const QString year = QString::number(snapshot.year);
    yearCard_->setTitle(pickText(this, QStringLiteral("SALES THIS YEAR (%1)"), QStringLiteral("KUTIPAN TAHUN INI (%1)")).arg(year));
    // The selected month is highlighted in year mode as well, since the report mode is not
    // consulted here. The braces build a vector of doubles from the array's range, which setBars
    // then takes over.
    yearChart_->setBars({stats.collectedByMonth.begin(), stats.collectedByMonth.end()}, monthNames(localeName, true),
                        snapshot.monthIndex);

    monthCard_->setTitle(pickText(this, QStringLiteral("SALES THIS MONTH (%1)"), QStringLiteral("KUTIPAN BULAN INI (%1)"))
                             .arg(snapshot.monthLabel.toUpper()));
    // Labels and bars are matched by position, so stats.weeks and stats.collectedByWeek must list
    // the weeks in the same order.
    QStringList weekLabels;
    for (const WeekSummary& week : stats.weeks) {
        weekLabels << week.label;
    }
    monthChart_->setBars({stats.collectedByWeek.begin(), stats.collectedByWeek.end()}, weekLabels, std::nullopt);

    // The loop runs over the rows, not the weeks, so stats.weeks needs at least as many entries as
    // there are rows.
    for (std::size_t i = 0; i < weekRows_.size(); ++i) {
        weekRows_[i]->showWeek(stats.weeks[i]);
    }
    // Both placeholders are filled by one arg call, so a "%" sequence in an inserted text could
    // not be taken for a placeholder.
    postage_->setText(pickText(this, QStringLiteral("Total postage fees (%1): RM %2"), QStringLiteral("Jumlah fi pos (%1): RM %2"))
                          .arg(year, formatAmount(stats.postageInYear)));
    products_->setText(stats.products.empty() ? pickText(this, QStringLiteral("No product sales data."),
                                                         QStringLiteral("Tiada data kutipan produk."))
                                              : productLines(stats.products, listedProducts));
    // The export controls get the same snapshot as the charts, so the period they offer agrees
    // with the figures shown above them.
    exportControls_->showSnapshot(snapshot, localeName);
}
