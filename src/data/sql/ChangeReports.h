#pragma once

#include "data/sql/TableChanges.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <deque>

// Tells live queries what a write changed. A report is posted on the event loop once the statement
// has ended, or, inside a transaction, once the whole transaction has ended (committed or rolled
// back), so no listener ever runs in the middle of a write.
class ChangeReports : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The write changed the row with that id.
    void noteRow(const QString& table, std::int64_t id, RowChange change);
    // The write may have changed any row of the tables.
    void noteReset(const QSet<QString>& tables);
    // Between hold and release the changes are collected and then reported together; nested holds
    // report at the outermost release.
    void hold();
    // Releases a hold whose writes were rolled back: what they named may not have happened.
    void releaseRolledBack();
    void release();
    bool isHolding() const { return holds_ > 0; }
    // The database is closing: every live query ends.
    void endAll();
    // How many reports were posted so far; each report carries its number.
    quint64 postedCount() const { return posted_; }
    // What the reports posted but not yet told say, together.
    TableChanges untoldChanges() const;

signals:
    void tablesChanged(const TableChanges& changes, quint64 number);
    void ended();

private:
    void note(const TableChanges& changes);
    void post(const TableChanges& changes);

    quint64 posted_ = 0;
    int holds_ = 0;
    TableChanges held_;
    std::deque<TableChanges> untold_;  // oldest first
};
