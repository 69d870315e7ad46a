#include "orders/list/OrdersRangePanel.h"

#include "ui/l10n/AppLocalizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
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
      caption_(captionLabel("rangeCaption", this)) {
    const bool malay = isMalay(parent);
    auto* chipRow = new QWidget(this);
    auto* chipLayout = new QHBoxLayout(chipRow);
    chipLayout->setContentsMargins(0, 0, 0, 0);
    chipLayout->setSpacing(8);
    for (OrdersRange range : allOrdersRanges) {
        auto* chip = new QPushButton(rangeChipText(range, malay), chipRow);
        chip->setObjectName(QString::fromLatin1(chipNames[int(range)]));
        chip->setProperty("chip", true);
        chip->setCheckable(true);
        chip->setAutoDefault(false);
        // The state decides which chip is selected, not the click: a cancelled pick keeps the old one.
        connect(chip, &QPushButton::clicked, this, [this, range, chip] {
            chip->setChecked(!chip->isChecked());
            emit rangeTapped(range);
        });
        chipLayout->addWidget(chip);
        chips_.push_back(chip);
    }
    chipLayout->addStretch(1);
    auto* chipScroll = new QScrollArea(this);
    chipScroll->setWidget(chipRow);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    chipScroll->setFixedHeight(chipRow->sizeHint().height() + 12);

    QFont semiBold = caption_->font();
    semiBold.setWeight(QFont::DemiBold);
    caption_->setFont(semiBold);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(chipScroll);
    layout->addWidget(description_);
    layout->addWidget(caption_);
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
