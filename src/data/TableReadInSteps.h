#pragma once

#include "data/schema/RowMapping.h"
#include "data/sql/Connection.h"
#include "data/sql/ReadOnWorker.h"
#include "data/sql/SharedRows.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>

// Adds rows to a builder and remembers the last one, so the next step starts after it.
template <class R>
class StepOfRows {
public:
    using Row = R;

    explicit StepOfRows(SharedRowsBuilder<Row>& rows) : rows_(rows) {}

    Row& next() {
        ++count_;
        Row& row = rows_.next();
        last_ = &row;
        return row;
    }
    std::size_t count() const { return count_; }
    const Row* last() const { return last_; }

private:
    SharedRowsBuilder<Row>& rows_;
    std::size_t count_ = 0;
    const Row* last_ = nullptr;
};

// What rows of a table to read: those meeting the condition, with its values bound; every row when
// the condition is empty.
struct RowCondition {
    QString condition;
    SqlValues values;
};

// Every row a select of a whole table ("SELECT … FROM table") finds that meets the condition, in id
// order, read on a connection of its own that only reads, for a worker.
// The rows come a step at a time, each its own short read of the file: a save on the window's thread
// waits at most one step for the file's lock, not the whole read. A row written between steps may be
// read as it was or as it is, so the caller reads the rows written meanwhile again.
template <class Row>
SharedRows<Row> readTableInSteps(const QString& path, const QString& select, const RowCondition& which,
                                 std::size_t expectedRows, const StopAsked& stopAsked) {
    constexpr std::size_t rowsPerStep = 2000;
    Connection connection(path, Connection::Access::readOnly);
    // Each page is read once: a larger cache would only hold memory the program keeps afterwards.
    connection.execute(QStringLiteral("PRAGMA cache_size = -256;"));
    const QString where =
        which.condition.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" WHERE (%1) AND ").arg(which.condition);
    const QString sql = select + where + QStringLiteral("\"id\" > ? ORDER BY \"id\" LIMIT %1;").arg(rowsPerStep);
    SharedRowsBuilder<Row> rows(expectedRows);
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    SqlValues bound = which.values;
    bound.emplace_back();
    while (!stopAsked()) {
        StepOfRows<Row> step(rows);
        bound.back() = after;
        readAllRows(*connection.use(sql, bound), step);
        if (step.count() < rowsPerStep) {
            return rows.finish();
        }
        after = step.last()->id;
    }
    return {};
}
