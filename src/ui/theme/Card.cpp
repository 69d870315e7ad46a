/*
 * Stacks labels and widgets in one vertical layout, so parts appear in the order they are added.
 * The object name set at construction is all that tells an error card from a plain one here.
 */
#include "ui/theme/Card.h"

#include <QLabel>
#include <QVBoxLayout>

Card::Card(QWidget* parent, Look look) : QFrame(parent), column_(new QVBoxLayout(this)) {
    setObjectName(look == Look::error ? QStringLiteral("errorCard") : QStringLiteral("card"));
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(10);
}

QLabel* Card::addHeading(const QString& text) {
    auto* heading = new QLabel(text, this);
    QFont font = heading->font();
    // Scaled from the label's own font, so a 10 pt font gives a 12 pt heading.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    heading->setWordWrap(true);
    column_->addWidget(heading);
    return heading;
}

QLabel* Card::addText(const QString& text) {
    auto* paragraph = new QLabel(text, this);
    paragraph->setWordWrap(true);
    paragraph->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column_->addWidget(paragraph);
    return paragraph;
}

void Card::addWidget(QWidget* widget, Qt::Alignment alignment) {
    // Gives the card ownership, even of a widget made with another parent.
    widget->setParent(this);
    column_->addWidget(widget, 0, alignment);
}
