#include "data/sql/Transaction.h"

#include "data/sql/ChangeReports.h"
#include "data/sql/Connection.h"

Transaction::Transaction(Connection& connection, ChangeReports& reports)
    : connection_(connection), reports_(reports), outermost_(!connection.inTransaction()) {
    // The outermost one takes the write lock at once, so a file another program writes makes it wait,
    // or fail, before anything is done, never halfway through. One inside it nests as a savepoint.
    connection_.execute(outermost_ ? QStringLiteral("BEGIN IMMEDIATE;") : QStringLiteral("SAVEPOINT tx;"));
    reports_.hold();
}

Transaction::~Transaction() {
    if (!ended_) {
        try {
            connection_.execute(outermost_ ? QStringLiteral("ROLLBACK;") : QStringLiteral("ROLLBACK TO tx; RELEASE tx;"));
        } catch (...) {
            // The engine already rolled back on its own; there is nothing left to undo.
        }
        reports_.releaseRolledBack();
        return;
    }
    reports_.release();
}

void Transaction::commit() {
    connection_.execute(outermost_ ? QStringLiteral("COMMIT;") : QStringLiteral("RELEASE tx;"));
    ended_ = true;
}
