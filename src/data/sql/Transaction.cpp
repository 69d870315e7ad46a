#include "data/sql/Transaction.h"

#include "data/sql/ChangeReports.h"
#include "data/sql/Connection.h"

Transaction::Transaction(Connection& connection, ChangeReports& reports)
    : connection_(connection), reports_(reports) {
    // A savepoint outside any transaction begins one; inside one it nests.
    connection_.execute(QStringLiteral("SAVEPOINT tx;"));
    reports_.hold();
}

Transaction::~Transaction() {
    if (!ended_) {
        try {
            connection_.execute(QStringLiteral("ROLLBACK TO tx; RELEASE tx;"));
        } catch (...) {
            // The engine already rolled back on its own; there is nothing left to undo.
        }
        reports_.releaseRolledBack();
        return;
    }
    reports_.release();
}

void Transaction::commit() {
    connection_.execute(QStringLiteral("RELEASE tx;"));
    ended_ = true;
}
