#include "data/sql/ChangeReports.h"

#include <QMetaObject>

void ChangeReports::noteChanged(const QString& table) {
    noteChanged(QSet<QString>{table});
}

void ChangeReports::noteChanged(const QSet<QString>& tables) {
    TableChanges changes;
    for (const QString& table : tables) {
        changes.addAnyRow(table);
    }
    note(changes);
}

void ChangeReports::noteChangedRow(const QString& table, std::int64_t id) {
    TableChanges changes;
    changes.addRow(table, id);
    note(changes);
}

void ChangeReports::note(const TableChanges& changes) {
    if (holds_ > 0) {
        held_.unite(changes);
    } else {
        post(changes);
    }
}

void ChangeReports::hold() {
    ++holds_;
}

void ChangeReports::release() {
    if (--holds_ == 0 && !held_.isEmpty()) {
        post(std::exchange(held_, {}));
    }
}

void ChangeReports::endAll() {
    emit ended();
}

TableChanges ChangeReports::untoldChanges() const {
    TableChanges all;
    for (const TableChanges& changes : untold_) {
        all.unite(changes);
    }
    return all;
}

void ChangeReports::post(const TableChanges& changes) {
    const quint64 number = ++posted_;
    untold_.push_back(changes);
    // Posted reports are told in the order posted.
    QMetaObject::invokeMethod(
        this,
        [this, number] {
            const TableChanges told = std::move(untold_.front());
            untold_.pop_front();
            emit tablesChanged(told, number);
        },
        Qt::QueuedConnection);
}
