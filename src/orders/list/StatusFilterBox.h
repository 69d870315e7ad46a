#pragma once

#include "orders/list/StatusFilter.h"

#include <QWidget>

class LineLimitedLabel;
class QPushButton;

// "Status" and the box that sums up the status filter; a click on the box opens the filter's menu.
class StatusFilterBox : public QWidget {
    Q_OBJECT
public:
    explicit StatusFilterBox(QWidget* parent);

    void showFilter(const StatusFilter& filter);

signals:
    void filterChanged(const StatusFilter& filter);

private:
    void openMenu();

    StatusFilter filter_;
    QPushButton* box_;
    LineLimitedLabel* summary_;
};
