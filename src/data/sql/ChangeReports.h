#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// Tells live queries which tables a write changed. A report is posted on the event loop once the
// statement has ended, or, inside a transaction, once the whole transaction has ended (committed or
// rolled back), so no listener ever runs in the middle of a write.
class ChangeReports : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void noteChanged(const QString& table);
    void noteChanged(const QSet<QString>& tables);
    // Between hold and release the changed tables are collected and then reported together.
    void hold();
    void release();
    // The database is closing: every live query ends.
    void endAll();
    // How many reports were posted so far; each report carries its number.
    quint64 postedCount() const { return posted_; }

signals:
    void tablesChanged(const QSet<QString>& tables, quint64 number);
    void ended();

private:
    void post(const QSet<QString>& tables);

    quint64 posted_ = 0;
    bool holding_ = false;
    QSet<QString> held_;
};
