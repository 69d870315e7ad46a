/*
 * Shows a number, "0" until setCount() is called, over a name fixed at construction.
 */
#include "app/dashboard/StatusCountTile.h"

#include "app/dashboard/DashboardColors.h"
#include "ui/widgets/LineLimitedLabel.h"

#include <QLabel>
#include <QVBoxLayout>

StatusCountTile::StatusCountTile(const QString& objectName, const QString& label, QWidget* parent)
    : RoundedPanel(DashboardColors::tileBackground(), 12, parent), count_(new QLabel(QStringLiteral("0"), this)) {
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);
    QFont countFont = count_->font();
    countFont.setPointSizeF(countFont.pointSizeF() * 1.3);
    countFont.setBold(true);
    count_->setFont(countFont);
    layout->addWidget(count_);
    // No member points to this label, as its text is not changed later; the tile, its parent,
    // deletes it.
    auto* name = new LineLimitedLabel(2, this);
    name->setText(label);
    layout->addWidget(name);
}

// Only the text is stored, so countText() gives back the number as formatted here.
void StatusCountTile::setCount(int count) { count_->setText(QString::number(count)); }

QString StatusCountTile::countText() const { return count_->text(); }
