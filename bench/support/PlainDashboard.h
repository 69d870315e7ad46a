#pragma once

#include <QWidget>

// The floor of a cold start: a plain window that computes the dashboard's figures with SQL, through
// the sqlite3 calls alone, and shows them in labels.
class PlainDashboard : public QWidget {
public:
    explicit PlainDashboard(const QString& path);
};
