#pragma once

#include "data/DataPathSizes.h"

#include "data/schema/RowMapping.h"
#include "data/sql/Connection.h"
#include "data/sql/IdRanges.h"
#include "data/sql/ReadOnWorker.h"
#include "data/sql/SharedRows.h"

#include <QString>

#include <cstddef>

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

// Reads the rows a select of a whole table ("SELECT … FROM table") finds in a range of ids that meet
// the condition, in id order, on a connection of its own that only reads, for a worker.
// The rows come a step at a time, each its own short read of the file: a save on the window's thread
// waits at most one step for the file's lock, not the whole read. A row written between steps may be
// read as it was or as it is, so the caller reads the rows written meanwhile again.
template <class Row>
class TableRangeReader {
public:
    // expectedRows: about how many rows a range holds at most, so that its list does not grow by steps.
    TableRangeReader(const QString& path, const QString& select, const RowCondition& which, std::size_t expectedRows)
        : connection_(path, Connection::Access::readOnly), bound_(which.values), expectedRows_(expectedRows) {
        // Each page is read once: a larger cache would only hold memory the program keeps afterwards.
        connection_.execute(QStringLiteral("PRAGMA cache_size = -256;"));
        const QString where = which.condition.isEmpty() ? QStringLiteral(" WHERE ")
                                                        : QStringLiteral(" WHERE (%1) AND ").arg(which.condition);
        sql_ = select + where +
               QStringLiteral("\"id\" > ? AND \"id\" <= ? ORDER BY \"id\" LIMIT %1;").arg(DataPathSizes::rowsPerReadStep);
        bound_.resize(bound_.size() + 2);
    }

    SharedRows<Row> read(const IdRange& ids, const StopAsked& stopAsked) {
        SharedRowsBuilder<Row> rows(expectedRows_);
        SqlValue& after = bound_[bound_.size() - 2];
        after = ids.after;
        bound_.back() = ids.upTo;
        while (!stopAsked()) {
            StepOfRows<Row> step(rows);
            readAllRows(*connection_.use(sql_, bound_), step);
            if (step.count() < DataPathSizes::rowsPerReadStep) {
                return rows.finish();
            }
            after = step.last()->id;
        }
        return {};
    }

private:
    Connection connection_;
    QString sql_;
    SqlValues bound_;  // the condition's, then the step's ids
    std::size_t expectedRows_;
};
