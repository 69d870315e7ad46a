/*
 * Shows one week as a title and a line of figures, with a chevron at the right. showWeek() can be
 * called again to reuse the row for another week. Clicks are reported with the index given at
 * construction, which tells the receiver which row was hit.
 */
#include "app/dashboard/WeekBreakdownRow.h"

#include "app/dashboard/DashboardLabels.h"
#include "app/dashboard/DashboardStats.h"
#include "documents/DocumentFormatting.h"
#include "ui/l10n/AppLocalizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

WeekBreakdownRow::WeekBreakdownRow(int index, QWidget* parent)
    : QWidget(parent), index_(index), title_(makeBoldLabel(QString(), this)), subtitle_(makeWrappedLabel(QString(), this)) {
    setObjectName(QStringLiteral("weekRow%1").arg(index));
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    layout->addLayout(texts, 1);
    layout->addWidget(makeChevron(this));
}

void WeekBreakdownRow::showWeek(const WeekSummary& week) {
    // Both texts go in with one arg() call, so a percent marker inside the label would not be
    // replaced by the day range.
    title_->setText(QStringLiteral("%1 (%2)").arg(week.label, week.dayRange));
    subtitle_->setText(pickText(this, QStringLiteral("Collected: RM %1 • Orders: %2 • Sales: %3"),
                                QStringLiteral("Kutipan: RM %1 • Tempahan: %2 • Kutipan: %3"))
                           .arg(formatAmount(week.collected))
                           .arg(week.orderCount)
                           .arg(week.collectedCount));
}

QString WeekBreakdownRow::titleText() const { return title_->text(); }

QString WeekBreakdownRow::subtitleText() const { return subtitle_->text(); }

// A left release inside the row emits and returns, leaving the event accepted so that it does not
// go on to the parent. Other releases go to QWidget, which ignores them and so lets the parent
// have them.
void WeekBreakdownRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(index_);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
