/*
 * Shows the range in force as chips with a description, and reports the user's choice through
 * rangeChanged. range_ and dateRange_ are the one record of that choice: showRange writes the
 * chips and labels from them, and a click goes through tap, which first puts the chips back. A
 * window is chosen at once, a picked range only when the dialog's coroutine returns its days.
 */
#include "orders/list/OrdersRangePanel.h"

#include "orders/list/OrderRangeFilter.h"
#include "orders/list/OrdersDateRangePicker.h"
#include "platform/TaskRunner.h"
#include "ui/l10n/AppLocalizations.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read by the enumeration's value, so the names must keep its order.
const char* const chipNames[] = {"rangeChipNext7Days", "rangeChipNext14Days", "rangeChipNext30Days",
                                 "rangeChipCustom"};

QLabel* captionLabel(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setProperty("role", QStringLiteral("caption"));
    label->setWordWrap(true);
    return label;
}

}  // namespace

OrdersRangePanel::OrdersRangePanel(QWidget* parent)
    : QWidget(parent),
      description_(captionLabel("rangeDescription", this)),
      caption_(captionLabel("rangeCaption", this)),
      chipGrid_(new QGridLayout),
      dateRange_{localToday(), localToday()} {
    const bool malay = isMalay(parent);
    for (OrdersRange range : allOrdersRanges) {
        auto* chip = new QPushButton(rangeChipText(range, malay), this);
        chip->setObjectName(QString::fromLatin1(chipNames[int(range)]));
        chip->setProperty("chip", true);
        chip->setCheckable(true);
        chip->setAutoDefault(false);
        // The choice decides which chip is selected, not the click: a cancelled pick keeps the old one.
        connect(chip, &QPushButton::clicked, this, [this, range] { tap(range); });
        chips_.push_back(chip);
    }
    QFont semiBold = caption_->font();
    semiBold.setWeight(QFont::DemiBold);
    caption_->setFont(semiBold);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    chipGrid_->setSpacing(8);
    placeChips();
    layout->addLayout(chipGrid_);
    layout->addWidget(description_);
    layout->addWidget(caption_);
    showRange();
}

void OrdersRangePanel::choose(OrdersRange range, const DateRange& dateRange) {
    range_ = range;
    dateRange_ = dateRange;
    showRange();
}

// Tapping the window already in force also emits rangeChanged, so listeners must cope with an
// unchanged range.
void OrdersRangePanel::tap(OrdersRange range) {
    // The click ticked or unticked its chip; until something is chosen, the chips show the choice.
    showRange();
    if (range == OrdersRange::customRange) {
        // Also when it is chosen already: a second tap picks a range again.
        startTask(pickRange());
        return;
    }
    // The picked days are passed on unchanged, so the picker still opens on them after a window
    // was chosen.
    choose(range, dateRange_);
    emit rangeChanged();
}

QCoro::Task<> OrdersRangePanel::pickRange() {
    // The panel may be destroyed while the dialog is open. The guard lives in the coroutine, not
    // in the panel, so it can still be read afterwards; no member may be touched before that
    // check.
    const QPointer<OrdersRangePanel> shown(this);
    const std::optional<DateRange> picked = co_await OrdersDateRangePicker::pick(this, dateRange_);
    if (!picked || !shown) {
        co_return;
    }
    choose(OrdersRange::customRange, *picked);
    emit rangeChanged();
}

void OrdersRangePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChips();
}

void OrdersRangePanel::placeChips() {
    int oneRow = 0;
    for (QPushButton* chip : chips_) {
        // A spacing is counted for the last chip too: four chips 100 wide with a spacing of 8 ask
        // for 432.
        oneRow += chip->sizeHint().width() + chipGrid_->horizontalSpacing();
    }
    const int columns = oneRow <= width() ? int(chips_.size()) : 2;
    // chipColumns_ starts at 0, so the first call places the chips; later ones do so only when the
    // column count changes.
    if (columns == chipColumns_) {
        return;
    }
    chipColumns_ = columns;
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        // In two columns, chip 3 goes to row 1, column 1. Adding a chip again moves it from its
        // old cell.
        chipGrid_->addWidget(chips_[i], int(i) / columns, int(i) % columns);
    }
    // The chips keep their width; the room after the last column stays empty.
    for (int column = 0; column <= int(chips_.size()); ++column) {
        chipGrid_->setColumnStretch(column, column == columns ? 1 : 0);
    }
}

void OrdersRangePanel::showRange() {
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        // chips_ was filled in the order of allOrdersRanges, so the positions match. setChecked
        // does not emit clicked, so this does not lead back to tap.
        chips_[i]->setChecked(allOrdersRanges[i] == range_);
    }
    description_->setText(rangeDescription(range_, isMalay(this)));
    const bool picked = range_ == OrdersRange::customRange;
    caption_->setVisible(picked);
    caption_->setText(picked ? rangeCaption(dateRange_) : QString());
}
