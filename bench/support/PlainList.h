#pragma once

#include <QStringList>
#include <QWidget>

class QStringListModel;

// The floor of a list: the first column of a query read with the sqlite3 calls alone, shown by a
// QListView over a QStringListModel that a search fills with the matching names alone.
class PlainList : public QWidget {
public:
    PlainList(const QString& path, const char* sql);
    void filter(const QString& text);

private:
    QStringList names_;
    QStringListModel* shown_;
};
