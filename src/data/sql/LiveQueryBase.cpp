/*
 * Turns change reports into runs of the query: the constructor queues a first run without a
 * report, and onTablesChanged passes on later reports that touch one of the tables. Cancelling
 * only sets a flag, which both paths check before running.
 */
#include "data/sql/LiveQueryBase.h"

#include "data/sql/ChangeReports.h"
#include "data/sql/TableChanges.h"

#include <QMetaObject>

#include <atomic>

LiveQueryBase::LiveQueryBase(ChangeReports* reports, QStringList tables, QObject* owner)
    : QObject(owner), reports_(reports), tables_(std::move(tables)) {
    if (reports) {
        // With 4 reports posted so far, the first one heard is 5, so an earlier report still being
        // delivered starts no run.
        firstReportToHear_ = reports->postedCount() + 1;
        connect(reports, &ChangeReports::tablesChanged, this, &LiveQueryBase::onTablesChanged);
        connect(reports, &ChangeReports::ended, this, &LiveQueryBase::cancel);
    }
    // Posted to this object, so destroying it drops the first run with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!cancelled_) {
                run(nullptr);
            }
        },
        Qt::QueuedConnection);
}

void LiveQueryBase::skipReportsPostedSoFar() {
    if (reports_) {
        firstReportToHear_ = reports_->postedCount() + 1;
    }
}

TableChanges LiveQueryBase::untoldChanges() const {
    return reports_->untoldChanges();
}

std::uint64_t LiveQueryBase::newDeliveryNumber() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void LiveQueryBase::cancel() {
    cancelled_ = true;
}

void LiveQueryBase::onTablesChanged(const TableChanges& changes, quint64 number) {
    if (cancelled_ || number < firstReportToHear_) {
        return;
    }
    for (const QString& table : tables_) {
        if (changes.touches(table)) {
            run(&changes);
            // One run covers every table the report names; no member is read after it, as a
            // listener may have destroyed this query.
            return;
        }
    }
}
