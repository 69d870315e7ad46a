#pragma once

#include "data/sql/ReadOnWorker.h"
#include "data/sql/SharedRows.h"

#include <QFuture>
#include <QHash>
#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// The latest rows read of each whole table, with the database's write count when they were read. A
// query of a whole table takes them instead of reading the table again while nothing has been written
// since, so the screens that show one table hold one copy of its rows between them. Also the whole
// reads started ahead of any query, for the first query of the table to take.
class LatestTableRows {
public:
    // A count that grows with every write (also one no report names), or none while a transaction
    // is open: what it wrote may still be rolled back.
    using WriteCount = std::function<std::optional<std::int64_t>()>;

    explicit LatestTableRows(WriteCount writeCount) : writeCount_(std::move(writeCount)) {}

    std::optional<std::int64_t> writeCount() const { return writeCount_(); }

    template <class Row>
    void keep(const QString& table, const SharedRows<Row>& rows) {
        if (const std::optional<std::int64_t> count = writeCount_()) {
            entries_.insert(table, Entry{rows, *count});
        }
    }

    // The rows kept of the table while nothing was written since; rows out of date are let go.
    template <class Row>
    std::optional<SharedRows<Row>> current(const QString& table) {
        const auto entry = entries_.find(table);
        if (entry == entries_.end()) {
            return std::nullopt;
        }
        const auto* rows = std::any_cast<SharedRows<Row>>(&entry->rows);
        if (!rows || writeCount_() != entry->writeCount) {
            entries_.erase(entry);
            return std::nullopt;
        }
        return *rows;
    }

    // A whole read of the table on workers that no query has asked for yet. One read ahead per table.
    template <class Row>
    void keepReadAhead(const QString& table, const QFuture<WorkerRows<Row>>& read) {
        dropReadAhead(table);
        if (const std::optional<std::int64_t> count = writeCount_()) {
            readsAhead_.insert(table, ReadAhead{read, QFuture<void>(read), *count});
        } else {
            QFuture<void>(read).cancel();
        }
    }

    // The read ahead of the table for a query of Row, while nothing was written since it started; one
    // out of date, or of other columns, is cancelled. Taken once.
    template <class Row>
    std::optional<QFuture<WorkerRows<Row>>> takeReadAhead(const QString& table) {
        const auto entry = readsAhead_.find(table);
        if (entry == readsAhead_.end()) {
            return std::nullopt;
        }
        const auto* read = std::any_cast<QFuture<WorkerRows<Row>>>(&entry->read);
        if (!read || writeCount_() != entry->writeCount) {
            dropReadAhead(table);
            return std::nullopt;
        }
        QFuture<WorkerRows<Row>> taken = *read;
        readsAhead_.erase(entry);
        return taken;
    }

    void clear() {
        entries_.clear();
        for (ReadAhead& read : readsAhead_) {
            read.cancel.cancel();
        }
        readsAhead_.clear();
    }

private:
    struct Entry {
        std::any rows;
        std::int64_t writeCount = 0;
    };
    struct ReadAhead {
        std::any read;        // the QFuture of its rows
        QFuture<void> cancel;  // the same future, to cancel it without knowing its rows
        std::int64_t writeCount = 0;
    };

    void dropReadAhead(const QString& table) {
        const auto entry = readsAhead_.find(table);
        if (entry != readsAhead_.end()) {
            entry->cancel.cancel();
            readsAhead_.erase(entry);
        }
    }

    WriteCount writeCount_;
    QHash<QString, Entry> entries_;
    QHash<QString, ReadAhead> readsAhead_;
};
