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
        return currentIn<SharedRows<Row>>(entries_, table, false);
    }

    // A whole read of the table on workers that no query has asked for yet. One read ahead per table.
    template <class Row>
    void keepReadAhead(const QString& table, const QFuture<WorkerRows<Row>>& read) {
        readsAhead_.take(table).cancel.cancel();  // the read it replaces, if any
        if (const std::optional<std::int64_t> count = writeCount_()) {
            readsAhead_.insert(table, Entry{read, *count, QFuture<void>(read)});
        } else {
            QFuture<void>(read).cancel();
        }
    }

    // The read ahead of the table for a query of Row, while nothing was written since it started; one
    // out of date, or of other columns, is cancelled. Taken once.
    template <class Row>
    std::optional<QFuture<WorkerRows<Row>>> takeReadAhead(const QString& table) {
        return currentIn<QFuture<WorkerRows<Row>>>(readsAhead_, table, true);
    }

    void clear() {
        entries_.clear();
        for (Entry& read : readsAhead_) {
            read.cancel.cancel();
        }
        readsAhead_.clear();
    }

private:
    struct Entry {
        std::any value;  // the rows, or the QFuture of a read's rows
        std::int64_t writeCount = 0;
        QFuture<void> cancel;  // a read's future, to cancel it without knowing its rows
    };

    // The table's entry as a T while nothing was written since it was kept, taken out or left in; one
    // out of date, or not a T, is cancelled and let go.
    template <class T>
    std::optional<T> currentIn(QHash<QString, Entry>& entries, const QString& table, bool take) {
        const auto entry = entries.find(table);
        if (entry == entries.end()) {
            return std::nullopt;
        }
        const T* value = std::any_cast<T>(&entry->value);
        if (!value || writeCount_() != entry->writeCount) {
            entry->cancel.cancel();
            entries.erase(entry);
            return std::nullopt;
        }
        T found = *value;
        if (take) {
            entries.erase(entry);
        }
        return found;
    }

    WriteCount writeCount_;
    QHash<QString, Entry> entries_;
    QHash<QString, Entry> readsAhead_;
};
