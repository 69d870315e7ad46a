#include "data/sql/LiveQueryBase.h"

#include "data/sql/ChangeReports.h"
#include "data/sql/TableChanges.h"

#include <QMetaObject>

LiveQueryBase::LiveQueryBase(ChangeReports* reports, QStringList tables, QObject* owner)
    : QObject(owner), reports_(reports), tables_(std::move(tables)) {
    if (reports) {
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

void LiveQueryBase::cancel() {
    cancelled_ = true;
}

void LiveQueryBase::onTablesChanged(const TableChanges& changes, quint64 number) {
    if (cancelled_ || number < firstReportToHear_) {
        return;
    }
    for (const QString& table : tables_) {
        if (changes.touches(table)) {
            // Writes after this one are reported already and are read now as well, so that what is
            // delivered is the tables as they are, as a run over all their rows would find them.
            TableChanges untilNow = changes;
            untilNow.unite(reports_->untoldChanges());
            run(&untilNow);
            return;
        }
    }
}
