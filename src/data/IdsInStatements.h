#pragma once

#include "data/sql/SqlValue.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Runs read(placeholders, values) for the ids in groups, each small enough for one statement (SQLite
// limits the values bound to one) that lists its group `lists` times: placeholders is "?, ?, ..." for
// one IN list of the group, values the group's ids once for each list.
template <class Read>
void forEachIdGroup(const std::vector<std::int64_t>& ids, Read read, std::size_t lists = 1) {
    const std::size_t idsPerStatement = 30000 / lists;
    for (std::size_t start = 0; start < ids.size(); start += idsPerStatement) {
        const auto first = ids.begin() + std::ptrdiff_t(start);
        const auto end = first + std::ptrdiff_t(std::min(idsPerStatement, ids.size() - start));
        SqlValues values;
        for (std::size_t list = 0; list < lists; ++list) {
            values.insert(values.end(), first, end);
        }
        read(QStringList(qsizetype(end - first), QStringLiteral("?")).join(QStringLiteral(", ")), values);
    }
}
