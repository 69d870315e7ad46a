#pragma once

#include "orders/list/StatusFilter.h"

#include <QWidget>

class LineLimitedLabel;
class QPushButton;

// "Status" and the box that sums up the status filter, which starts empty; a click on the box opens
// the filter's menu, and every tick there changes the filter.
class StatusFilterBox : public QWidget {
    Q_OBJECT
public:
    explicit StatusFilterBox(QWidget* parent);

    const StatusFilter& filter() const { return filter_; }

signals:
    void filterChanged();

private:
    void showFilter(const StatusFilter& filter);
    void openMenu();

    StatusFilter filter_;
    QPushButton* box_;
    LineLimitedLabel* summary_;
};
