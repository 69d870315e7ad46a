#pragma once

#include <QWidget>

// The floor of a cold start: a plain window that computes the dashboard's figures with SQL, through
// the sqlite3 calls alone, with the periods' bounds worked out once and applied before anything is computed,
// and shows them in labels.
class PlainDashboard : public QWidget {
public:
    explicit PlainDashboard(const QString& path);
};
