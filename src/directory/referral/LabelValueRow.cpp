/*
 * Shows a fixed label beside a changeable value; the value is kept only in its QLabel, so it reads
 * as empty until setValue is called.
 */
#include "directory/referral/LabelValueRow.h"

#include <QHBoxLayout>
#include <QLabel>

LabelValueRow::LabelValueRow(const QString& label, QWidget* parent, std::optional<QFont> valueFont)
    : QWidget(parent), value_(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    // Stretch 1 against the value's 0 gives the label the spare width.
    row->addWidget(new QLabel(label, this), 1, Qt::AlignVCenter);
    if (valueFont) {
        value_->setFont(*valueFont);
    }
    value_->setObjectName(QStringLiteral("value"));
    value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(value_, 0, Qt::AlignVCenter);
}

void LabelValueRow::setValue(const QString& value) {
    value_->setText(value);
}

QString LabelValueRow::value() const {
    return value_->text();
}
