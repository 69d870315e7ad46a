/*
 * Shows the filter as rows of tick boxes and keeps its own copy of the set while open. A click or
 * Enter on a row leads to tick, which changes the set, redraws all the boxes from it and reports
 * the result. The set decides what is ticked; the boxes only mirror it.
 */
#include "orders/list/StatusFilterMenu.h"

#include "data/OrderStatus.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/Divider.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int narrowest = 260;
constexpr int widest = 320;

}  // namespace

StatusFilterMenu::StatusFilterMenu(const StatusFilter& filter, QWidget* parent)
    : QFrame(parent, Qt::Popup), filter_(filter) {
    setObjectName(QStringLiteral("statusFilterMenu"));
    // Closing destroys the menu, so it serves one opening and the pointer must not be kept
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(narrowest);
    setMaximumWidth(widest);
    const bool malay = isMalay(parent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    const auto addRow = [this, layout](const QString& key, const QString& text) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QStringLiteral("statusFilterRow"));
        box->setProperty("statusKey", key);
        // The box shows the menu's state; a click asks for the change instead of toggling it alone.
        connect(box, &QCheckBox::clicked, this, [this, key] { tick(key); });
        layout->addWidget(box);
        return box;
    };
    // The empty key stands for "All statuses". This box stays out of rows_ because its tick
    // depends on the set being empty, not on a key in it.
    all_ = addRow(QString(), allStatusesText(malay));
    layout->addWidget(makeDivider(this));
    for (const QString& status : canonicalOrderStatuses()) {
        rows_.emplace_back(status, addRow(status, orderStatusLabel(status, malay)));
    }
    layout->addWidget(makeDivider(this));
    rows_.emplace_back(unpaidBalanceKey, addRow(unpaidBalanceKey, unpaidBalanceText(malay)));
    showTicks();
}

void StatusFilterMenu::popUpBelow(QWidget* anchor) {
    // An anchor 200 wide gives a menu of 260, one of 300 gives 300, and one of 400 gives 320.
    resize(std::clamp(anchor->width(), narrowest, widest), sizeHint().height());
    // A popup is a window of its own, so its position is in screen coordinates even though it has
    // a parent.
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
    // A popup takes the keyboard only through a row of its own; from there the arrows move between rows.
    all_->setFocus(Qt::PopupFocusReason);
}

void StatusFilterMenu::keyPressEvent(QKeyEvent* event) {
    auto* row = qobject_cast<QCheckBox*>(focusWidget());
    if (row && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Goes through the same clicked signal as the mouse, and so through tick.
        row->click();
        return;
    }
    QFrame::keyPressEvent(event);
}

void StatusFilterMenu::tick(const QString& key) {
    // Taking out the last key also leaves the set empty, which ticks "All statuses" again.
    filter_ = key.isEmpty() ? StatusFilter() : toggledStatusFilter(filter_, key);
    showTicks();
    emit filterChanged(filter_);
}

// Also undoes the toggle Qt made on the click: pressing "All statuses" while it is ticked unticks
// it, and this ticks it again. setChecked does not emit clicked, so redrawing never calls tick.
void StatusFilterMenu::showTicks() {
    all_->setChecked(filter_.isEmpty());
    for (const auto& [key, box] : rows_) {
        box->setChecked(filter_.contains(key));
    }
}
