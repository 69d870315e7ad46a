#pragma once

#include <QWidget>

// The floor of a cold start: a plain window that computes the dashboard's figures in one pass over the
// orders' few columns they need and the items of this year's orders, read through the sqlite3 calls
// alone, with the periods' bounds worked out once, and shows them in labels.
class PlainDashboard : public QWidget {
public:
    explicit PlainDashboard(const QString& path);
};
