/*
 * Keeps a stretch as the last item of a scrolling column; it takes the spare height, and every
 * entry goes in just before it.
 */
#include "ui/theme/CardList.h"

#include <QVBoxLayout>

CardList::CardList(QWidget* parent) : QScrollArea(parent) {
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(12);
    column_->addStretch();
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

void CardList::add(QWidget* entry) {
    entry->setParent(content());
    // The count includes the stretch: with two entries it is 3, so the new one goes in at index 2.
    column_->insertWidget(column_->count() - 1, entry);
}

void CardList::add(QBoxLayout* row) {
    column_->insertLayout(column_->count() - 1, row);
}

void CardList::setSpacing(int pixels) { column_->setSpacing(pixels); }
