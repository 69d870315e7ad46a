/*
 * Shows the current filter as text on a button and opens a menu to change it. The box holds the
 * filter between menus: each menu starts from it and reports every change back, and the box stores
 * the change, redraws its summary and then signals. Listeners get no filter with the signal and
 * read it through filter().
 */
#include "orders/list/StatusFilterBox.h"

#include "orders/list/StatusFilterMenu.h"
#include "platform/MaterialIcons.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/LineLimitedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StatusFilterBox::StatusFilterBox(QWidget* parent)
    : QWidget(parent), box_(new QPushButton(this)), summary_(new LineLimitedLabel(2, box_)) {
    auto* heading = new QLabel(QStringLiteral("Status"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    box_->setObjectName(QStringLiteral("statusFilterBox"));
    box_->setProperty("outlinedBox", true);
    // In a dialog, an auto-default button could be pressed by Enter meant for something else.
    box_->setAutoDefault(false);
    summary_->setObjectName(QStringLiteral("statusFilterSummary"));
    // The label lies on top of the button; letting the mouse through makes a click on the text
    // reach the button. The arrow needs the same.
    summary_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* arrow = new QLabel(box_);
    arrow->setPixmap(
        MaterialIcons::icon(QStringLiteral("arrow_drop_down"), AppTheme::current().onSurfaceVariant)
            .pixmap(24, 24));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* boxLayout = new QHBoxLayout(box_);
    boxLayout->setContentsMargins(12, 8, 8, 8);
    boxLayout->addWidget(summary_, 1, Qt::AlignVCenter);
    boxLayout->addWidget(arrow);
    // At most two lines of the summary.
    box_->setFixedHeight(2 * summary_->fontMetrics().lineSpacing() + 20);
    connect(box_, &QPushButton::clicked, this, &StatusFilterBox::openMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(heading);
    layout->addWidget(box_);
    showFilter({});
}

// Stores the filter and redraws without a signal, so the constructor can use it for the empty
// start.
void StatusFilterBox::showFilter(const StatusFilter& filter) {
    filter_ = filter;
    const QString summary = statusFilterSummary(filter, isMalay(this));
    // The text sits in a child label and the button has none of its own, so assistive tools get it
    // as the accessible name.
    box_->setAccessibleName(summary);
    summary_->setText(summary);
}

void StatusFilterBox::openMenu() {
    // The menu deletes itself on closing, so each click makes a new one from the current filter.
    auto* menu = new StatusFilterMenu(filter_, this);
    connect(menu, &StatusFilterMenu::filterChanged, this, [this](const StatusFilter& filter) {
        // Must come before the signal, or a listener calling filter() would read the old choice.
        showFilter(filter);
        emit filterChanged();
    });
    menu->popUpBelow(box_);
}
