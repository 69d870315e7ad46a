/*
 * Gathers notes of changed rows and tables and emits them later as signals. While a hold is open
 * they merge in held_; otherwise post() numbers each and queues it in untold_ until the event loop
 * tells it.
 */
#include "data/sql/ChangeReports.h"

#include <QMetaObject>

void ChangeReports::noteRow(const QString& table, std::int64_t id, RowChange change) {
    TableChanges changes;
    changes.note(table, id, change);
    note(changes);
}

void ChangeReports::noteReset(const QSet<QString>& tables) {
    TableChanges changes;
    for (const QString& table : tables) {
        changes.reset(table);
    }
    note(changes);
}

void ChangeReports::note(const TableChanges& changes) {
    if (holds_ > 0) {
        held_.then(changes);
    } else {
        post(changes);
    }
}

void ChangeReports::hold() {
    ++holds_;
}

void ChangeReports::releaseRolledBack() {
    // Must precede release(), which may post held_ and empty it.
    held_.resetAll();
    release();
}

void ChangeReports::release() {
    // With two nested holds, the first release leaves holds_ at 1 and posts nothing.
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
        all.then(changes);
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
            // Leaves the queue before the signal, so a listener calling untoldChanges() no longer
            // finds it there.
            const TableChanges told = std::move(untold_.front());
            untold_.pop_front();
            emit tablesChanged(told, number);
        },
        Qt::QueuedConnection);
}
