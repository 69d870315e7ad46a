/*
 * Lays out one measurement entry: a caption on top, the text field with its unit suffix in a row,
 * and the error line below. The input does no checking itself; its owner reads the text and hands
 * back an error to show.
 */
#include "customers/measurements/MeasurementInput.h"


#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

MeasurementInput::MeasurementInput(const QString& fieldId, const QString& label, bool showsUnit,
                                   QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      suffix_(new QLabel(this)),
      error_(new QLabel(this)),
      showsUnit_(showsUnit) {
    setObjectName(QStringLiteral("measurementInput_") + fieldId);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(2);
    auto* caption = new QLabel(label, this);
    caption->setObjectName(QStringLiteral("measurementLabel"));
    layout->addWidget(caption);

    auto* row = new QHBoxLayout;
    // The field id goes into the object names, so each input can be found by field: "waist" gives
    // measurement_waist here and measurementInput_waist for the whole widget.
    edit_->setObjectName(QStringLiteral("measurement_") + fieldId);
    // A hint for touch keyboards only; any text can be typed and is checked on save.
    if (showsUnit_) {
        edit_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
    row->addWidget(edit_, 1);
    suffix_->setObjectName(QStringLiteral("measurementSuffix"));
    suffix_->setVisible(showsUnit_);
    row->addWidget(suffix_);
    layout->addLayout(row);

    error_->setObjectName(QStringLiteral("measurementError"));
    error_->setProperty("role", QStringLiteral("error"));
    error_->setWordWrap(true);
    // A hidden widget takes no room in the layout, so the error line needs space just while there
    // is an error.
    error_->hide();
    layout->addWidget(error_);
}

QString MeasurementInput::text() const {
    return edit_->text();
}

void MeasurementInput::setText(const QString& text) {
    edit_->setText(text);
}

void MeasurementInput::setUnitSuffix(const QString& suffix) {
    suffix_->setText(suffix);
    // Both conditions are needed: an input without a unit stays without a suffix even when its
    // owner sends the same suffix to all inputs.
    suffix_->setVisible(showsUnit_ && !suffix.isEmpty());
}

void MeasurementInput::setError(const QString& error) {
    error_->setText(error);
    error_->setVisible(!error.isEmpty());
}
