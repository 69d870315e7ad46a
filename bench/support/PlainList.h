#pragma once

#include <QWidget>

class QSortFilterProxyModel;

// The floor of a list: the first column of a query read with the sqlite3 calls alone, shown by a
// QListView over a QStringListModel and filtered by a QSortFilterProxyModel.
class PlainList : public QWidget {
public:
    PlainList(const QString& path, const char* sql);
    void filter(const QString& text);

private:
    QSortFilterProxyModel* filtered_;
};
