/*
 * Stacks a bold title over a widget made by the caller. The title starts empty, and its label
 * holds the only copy of the text.
 */
#include "app/dashboard/SectionCard.h"

#include "app/dashboard/DashboardColors.h"
#include "app/dashboard/DashboardLabels.h"

#include <QLabel>
#include <QVBoxLayout>

SectionCard::SectionCard(const QString& objectName, QWidget* content, QWidget* parent)
    : RoundedPanel(DashboardColors::cardBackground(), 16, parent), title_(makeBoldLabel(QString(), this)) {
    setObjectName(objectName);
    title_->setObjectName(QStringLiteral("sectionTitle"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(title_);
    // As a child of the card, the content is deleted with it.
    content->setParent(this);
    layout->addWidget(content);
}

void SectionCard::setTitle(const QString& title) { title_->setText(title); }

QString SectionCard::title() const { return title_->text(); }
