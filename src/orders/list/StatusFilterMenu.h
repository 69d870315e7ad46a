#pragma once

#include "orders/list/StatusFilter.h"

#include <QFrame>

#include <vector>

class QCheckBox;

// The pop-up list of the status filter: "All statuses", the seven statuses and "Unpaid balance", each
// with a tick box. It stays open while the user ticks, shows every change at once and closes on a
// click outside it or on Escape. The arrow keys move between the rows.
class StatusFilterMenu : public QFrame {
    Q_OBJECT
public:
    StatusFilterMenu(const StatusFilter& filter, QWidget* parent);

    // Opens below the anchor, as wide as it within the menu's limits.
    void popUpBelow(QWidget* anchor);

signals:
    void filterChanged(const StatusFilter& filter);

protected:
    // Enter ticks the row that has the keyboard, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tick(const QString& key);
    void showTicks();

    StatusFilter filter_;
    QCheckBox* all_;
    // The box of each key: the canonical statuses, then the unpaid-balance key.
    std::vector<std::pair<QString, QCheckBox*>> rows_;
};
