#pragma once

#include "data/sql/SharedRows.h"

#include <QHash>
#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// The latest rows read of each whole table, with the database's write count when they were read. A
// query of a whole table takes them instead of reading the table again while nothing has been written
// since, so the screens that show one table hold one copy of its rows between them.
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

    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::any rows;
        std::int64_t writeCount = 0;
    };

    WriteCount writeCount_;
    QHash<QString, Entry> entries_;
};
