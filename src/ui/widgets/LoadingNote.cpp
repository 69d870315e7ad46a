/*
 * Equal stretches on both sides keep the spinner and its text together in the middle of the row;
 * the label itself holds the text, with no second copy here.
 */
#include "ui/widgets/LoadingNote.h"

#include "ui/widgets/BusySpinner.h"

#include <QHBoxLayout>
#include <QLabel>

LoadingNote::LoadingNote(QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 32, 0, 32);
    row->addStretch(1);
    row->addWidget(new BusySpinner(24, 3, this));
    row->addWidget(text_);
    row->addStretch(1);
}

void LoadingNote::setText(const QString& text) {
    text_->setText(text);
}

QString LoadingNote::text() const {
    return text_->text();
}
