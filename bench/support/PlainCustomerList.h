#pragma once

#include <QWidget>

class QSortFilterProxyModel;

// The floor of the customer list: the names read with the sqlite3 calls alone, shown by a QListView
// over a QStringListModel and filtered by a QSortFilterProxyModel.
class PlainCustomerList : public QWidget {
public:
    explicit PlainCustomerList(const QString& path);
    void filter(const QString& text);

private:
    QSortFilterProxyModel* filtered_;
};
