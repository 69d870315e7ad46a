#include "data/sql/Transaction.h"

#include "data/sql/ChangeReports.h"
#include "data/sql/Connection.h"

Transaction::Transaction(Connection& connection, ChangeReports& reports)
    : connection_(connection), reports_(reports) {
    connection_.execute(QStringLiteral("BEGIN;"));
    reports_.hold();
}

Transaction::~Transaction() {
    if (!ended_) {
        try {
            connection_.execute(QStringLiteral("ROLLBACK;"));
        } catch (...) {
            // The engine already rolled back on its own; there is nothing left to undo.
        }
    }
    reports_.release();
}

void Transaction::commit() {
    connection_.execute(QStringLiteral("COMMIT;"));
    ended_ = true;
}
