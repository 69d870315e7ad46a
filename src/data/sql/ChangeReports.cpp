#include "data/sql/ChangeReports.h"

#include <QMetaObject>

void ChangeReports::noteChanged(const QString& table) { noteChanged(QSet<QString>{table}); }

void ChangeReports::noteChanged(const QSet<QString>& tables) {
    if (holding_) {
        held_.unite(tables);
    } else {
        post(tables);
    }
}

void ChangeReports::hold() { holding_ = true; }

void ChangeReports::release() {
    holding_ = false;
    if (!held_.isEmpty()) {
        post(std::exchange(held_, {}));
    }
}

void ChangeReports::endAll() { emit ended(); }

void ChangeReports::post(const QSet<QString>& tables) {
    const quint64 number = ++posted_;
    QMetaObject::invokeMethod(
        this, [this, tables, number] { emit tablesChanged(tables, number); }, Qt::QueuedConnection);
}
