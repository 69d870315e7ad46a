#include "orders/list/OrdersRangePanel.h"

#include "ui/l10n/AppLocalizations.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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
      chipGrid_(new QGridLayout) {
    const bool malay = isMalay(parent);
    for (OrdersRange range : allOrdersRanges) {
        auto* chip = new QPushButton(rangeChipText(range, malay), this);
        chip->setObjectName(QString::fromLatin1(chipNames[int(range)]));
        chip->setProperty("chip", true);
        chip->setCheckable(true);
        chip->setAutoDefault(false);
        // The state decides which chip is selected, not the click: a cancelled pick keeps the old one.
        connect(chip, &QPushButton::clicked, this, [this, range, chip] {
            chip->setChecked(!chip->isChecked());
            emit rangeTapped(range);
        });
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
}

void OrdersRangePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChips();
}

void OrdersRangePanel::placeChips() {
    int oneRow = 0;
    for (QPushButton* chip : chips_) {
        oneRow += chip->sizeHint().width() + chipGrid_->horizontalSpacing();
    }
    const int columns = oneRow <= width() ? int(chips_.size()) : 2;
    if (columns == chipColumns_) {
        return;
    }
    chipColumns_ = columns;
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        chipGrid_->addWidget(chips_[i], int(i) / columns, int(i) % columns);
    }
    // The chips keep their width; the room after the last column stays empty.
    for (int column = 0; column <= int(chips_.size()); ++column) {
        chipGrid_->setColumnStretch(column, column == columns ? 1 : 0);
    }
}

void OrdersRangePanel::showRange(OrdersRange range, const std::optional<DateRange>& dateRange) {
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        chips_[i]->setChecked(allOrdersRanges[i] == range);
    }
    description_->setText(rangeDescription(range, isMalay(this)));
    const bool picked = range == OrdersRange::customRange && dateRange;
    caption_->setVisible(picked);
    caption_->setText(picked ? rangeCaption(*dateRange) : QString());
}
