#include "data/sql/LiveQueryBase.h"

#include "data/sql/ChangeReports.h"

#include <QMetaObject>

LiveQueryBase::LiveQueryBase(ChangeReports* reports, QStringList tables, QObject* owner)
    : QObject(owner), tables_(std::move(tables)) {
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
                run();
            }
        },
        Qt::QueuedConnection);
}

void LiveQueryBase::cancel() {
    cancelled_ = true;
}

void LiveQueryBase::onTablesChanged(const QSet<QString>& tables, quint64 number) {
    if (cancelled_ || number < firstReportToHear_) {
        return;
    }
    for (const QString& table : tables_) {
        if (tables.contains(table)) {
            run();
            return;
        }
    }
}
