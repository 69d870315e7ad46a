/*
 * A row of period pickers and an export button that mirrors a dashboard snapshot and emits a
 * signal for each user choice. The boxes keep their meaning in the item data, so the signals carry
 * a mode, a year or a zero-based month and not a list position or a translated text. showSnapshot
 * sets the boxes from the dashboard's state, and as this does not fire "activated", it cannot loop
 * back into the signals.
 */
#include "app/dashboard/AnalyticsExportControls.h"

#include "app/dashboard/DashboardSnapshot.h"
#include "app/dashboard/MonthName.h"
#include "platform/MaterialIcons.h"
#include "ui/l10n/AppLocalizations.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Refills the box only when its items change, so an open list is not disturbed by every rebuild.
void fill(QComboBox* box, const QStringList& texts, const QList<int>& values, int current) {
    // texts and values are parallel lists of equal length. Both are compared, because after a
    // change of language the month values 0-11 stay the same while their names differ.
    QStringList shown;
    QList<int> held;
    for (int i = 0; i < box->count(); ++i) {
        shown << box->itemText(i);
        held << box->itemData(i).toInt();
    }
    if (shown != texts || held != values) {
        box->clear();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            box->addItem(texts[i], values[i]);
        }
    }
    // Runs even when the items are unchanged, since current may have moved, and clear drops the
    // old selection. With the values 2024 and 2025 and current 2025 the index is 1; a value not in
    // the list gives -1, which leaves nothing selected.
    box->setCurrentIndex(int(values.indexOf(current)));
}

}  // namespace

AnalyticsExportControls::AnalyticsExportControls(QWidget* parent)
    : QWidget(parent), mode_(new QComboBox(this)), year_(new QComboBox(this)), month_(new QComboBox(this)),
      export_(new QPushButton(this)) {
    mode_->setObjectName(QStringLiteral("reportModeBox"));
    year_->setObjectName(QStringLiteral("reportYearBox"));
    month_->setObjectName(QStringLiteral("reportMonthBox"));
    export_->setObjectName(QStringLiteral("exportAnalyticsButton"));
    mode_->addItem(pickText(this, QStringLiteral("Month report"), QStringLiteral("Laporan Bulan")),
                   int(AnalyticsReportMode::month));
    mode_->addItem(pickText(this, QStringLiteral("Year report"), QStringLiteral("Laporan Tahun")),
                   int(AnalyticsReportMode::year));
    export_->setText(pickText(this, QStringLiteral("Export analytics PDF"), QStringLiteral("Eksport PDF analitik")));
    export_->setIcon(MaterialIcons::icon(QStringLiteral("picture_as_pdf"), palette().color(QPalette::ButtonText)));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(mode_);
    layout->addWidget(year_);
    layout->addWidget(month_);
    layout->addWidget(export_);
    layout->addStretch(1);

    // Only the user's picks are reported: "activated" does not fire when the boxes are filled.
    connect(mode_, &QComboBox::activated, this,
            [this](int index) { emit reportModeChosen(AnalyticsReportMode(mode_->itemData(index).toInt())); });
    connect(year_, &QComboBox::activated, this, [this](int index) { emit yearChosen(year_->itemData(index).toInt()); });
    connect(month_, &QComboBox::activated, this,
            [this](int index) { emit monthChosen(month_->itemData(index).toInt()); });
    connect(export_, &QPushButton::clicked, this, &AnalyticsExportControls::exportPressed);
}

void AnalyticsExportControls::showSnapshot(const DashboardSnapshot& snapshot, const QString& localeName) {
    // The two mode items are added once in the constructor, so only the selection changes here.
    mode_->setCurrentIndex(mode_->findData(int(snapshot.reportMode)));
    QStringList yearTexts;
    QList<int> years;
    for (int year : snapshot.years) {
        yearTexts << QString::number(year);
        years << year;
    }
    fill(year_, yearTexts, years, snapshot.year);

    QList<int> months;
    for (int m = 0; m < 12; ++m) {
        months << m;
    }
    fill(month_, monthNames(localeName, false), months, snapshot.monthIndex);
    // The month box is filled in year mode too, so it already holds the right month when it is
    // shown again.
    month_->setVisible(snapshot.reportMode == AnalyticsReportMode::month);
}
