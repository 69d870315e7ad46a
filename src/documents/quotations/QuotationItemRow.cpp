/*
 * Shows one editable item as two text fields and a remove button. The row hands its texts out
 * exactly as typed and judges nothing. A click on the button is only passed on as removeRequested,
 * because the owner of the rows decides whether the row may go and deletes it.
 */
#include "documents/quotations/QuotationItemRow.h"

#include "ui/widgets/IconToolButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int priceWidth = 130;

}  // namespace

QuotationItemRow::QuotationItemRow(const QuotationItemText& initial, const QString& itemLabel,
                                   const QString& priceLabel, const QString& removeText, QWidget* parent)
    : QWidget(parent), name_(new QLineEdit(initial.name, this)), price_(new QLineEdit(initial.price, this)) {
    setObjectName(QStringLiteral("quotationItemRow"));
    name_->setObjectName(QStringLiteral("quotationItemName"));
    name_->setPlaceholderText(itemLabel);
    name_->setToolTip(itemLabel);
    price_->setObjectName(QStringLiteral("quotationItemPrice"));
    price_->setPlaceholderText(priceLabel);
    // The placeholder disappears as soon as something is typed; the tooltip keeps the label within
    // reach.
    price_->setToolTip(priceLabel);
    price_->setFixedWidth(priceWidth);
    price_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    remove_ = iconToolButton(QStringLiteral("quotationItemRemove"), QStringLiteral("delete"), removeText, this);
    connect(remove_, &QToolButton::clicked, this, &QuotationItemRow::removeRequested);
    // Enter in the name goes on to the price, as Tab does.
    connect(name_, &QLineEdit::returnPressed, price_, qOverload<>(&QWidget::setFocus));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // With stretch 1 the name takes the width that the fixed price field and the button leave.
    layout->addWidget(name_, 1);
    layout->addWidget(price_);
    // The spacer is 4 - 10 = -6 wide and takes back part of the regular spacing of 10, so the
    // button sits 4 from the price.
    layout->addSpacing(4 - layout->spacing());
    layout->addWidget(remove_);
}

QuotationItemText QuotationItemRow::text() const {
    return {name_->text(), price_->text()};
}

void QuotationItemRow::setRemovable(bool removable) {
    remove_->setEnabled(removable);
}
