#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class ChangeReports;
class TableChanges;

// The part of a live query that is not about its rows: it runs once, queued after creation, then again
// on every change report that names one of its tables, until it is cancelled, destroyed or the
// database closes.
class LiveQueryBase : public QObject {
    Q_OBJECT
public:
    LiveQueryBase(ChangeReports* reports, QStringList tables, QObject* owner);

    // Stops every delivery, also one already queued.
    virtual void cancel();
    const QStringList& tables() const { return tables_; }

protected:
    // Runs the query and delivers its result or its error: the first time with no report, later with
    // the report that named one of its tables.
    virtual void run(const TableChanges* report) = 0;
    // What the reports posted after the one being told say; only while a report is told.
    TableChanges untoldChanges() const;
    // For a first run that read the rows as they are now: the reports posted so far describe writes
    // it has seen.
    void skipReportsPostedSoFar();
    // A number no delivery of any query had before.
    static std::uint64_t newDeliveryNumber();

private:
    void onTablesChanged(const TableChanges& changes, quint64 number);

    ChangeReports* reports_ = nullptr;
    QStringList tables_;
    // Reports posted before this query existed describe writes its first run already sees.
    quint64 firstReportToHear_ = 0;
    bool cancelled_ = false;
};
