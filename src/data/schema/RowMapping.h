#pragma once

#include "data/schema/Column.h"
#include "data/schema/FieldCodec.h"
#include "data/schema/LocalTimeCache.h"
#include "data/schema/RowValidationError.h"
#include "data/schema/Value.h"
#include "data/sql/DatabaseError.h"
#include "data/sql/Statement.h"

#include <QStringList>

#include <cmath>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

// Mapping between the generated row and partial-row types and SQL: reading result rows by column
// name, turning partial rows into column values, the column rules, the text forms and the hash.

template <class R>
concept TableRecord = requires {
    typename R::Table;
    R::typeName;
};

namespace rowmapping {

// A column missing from the result reads as NULL.
template <class T>
void readColumn(const Statement& statement, int index, const Column& column, T& field) {
    if (index >= 0) {
        const Statement::Cell cell = statement.cellAt(index);
        if (cell.type() != Statement::StoredType::null) {
            fieldcodec::read(cell, field);
            return;
        }
    }
    throw DatabaseError(QStringLiteral("The result has no value for the column %1").arg(column.name));
}

template <class T>
void readColumn(const Statement& statement, int index, const Column&, std::optional<T>& field) {
    if (index >= 0) {
        const Statement::Cell cell = statement.cellAt(index);
        if (cell.type() != Statement::StoredType::null) {
            fieldcodec::read(cell, field.emplace());
            return;
        }
    }
    field.reset();
}

template <class T>
bool isFinite(const T&) {
    return true;
}
inline bool isFinite(double value) {
    return std::isfinite(value);
}
template <class T>
bool isFinite(const std::optional<T>& value) {
    return !value || isFinite(*value);
}

template <class T>
std::optional<int> textLength(const T&) {
    return std::nullopt;
}
inline std::optional<int> textLength(const QString& text) {
    return int(text.size());
}
inline std::optional<int> textLength(const std::optional<QString>& text) {
    return text ? std::optional<int>(int(text->size())) : std::nullopt;
}

// Empty when the present value passes the column's rules.
template <class T>
QString presentValueFailure(const Column& column, const T& value) {
    if (!isFinite(value)) {
        return QStringLiteral("Must be a finite number.");
    }
    const std::optional<int> length = textLength(value);
    if (column.hasLengthRule() && length) {
        if (*length < column.minLength) {
            return QStringLiteral("Must at least be %1 characters long.").arg(column.minLength);
        }
        if (*length > column.maxLength) {
            return QStringLiteral("Must at most be %1 characters long.").arg(column.maxLength);
        }
    }
    return {};
}

template <class T>
QString fieldText(const T& value) {
    return fieldcodec::toText(value);
}
template <class T>
QString fieldText(const Value<T>& value) {
    return value.isPresent() ? QStringLiteral("Value(") + fieldcodec::toText(value.value()) + QLatin1Char(')')
                             : QStringLiteral("Value.absent()");
}

}  // namespace rowmapping

// Reads rows of one table from a statement's results, finding each column by name once per prepared
// statement (under prefix + "." + name when a prefix is given, then once per reader).
template <class Row>
class RowReader {
public:
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;
    explicit RowReader(const Statement& statement, const QString& prefix = {}) {
        if (prefix.isEmpty()) {
            indexes_ =
                &statement.positions(&Row::Table::schema(), [&] { return findColumns(statement, prefix); });
        } else {
            prefixedIndexes_ = findColumns(statement, prefix);
            indexes_ = &prefixedIndexes_;
        }
        LocalTimeCache::current().checkZone();
    }

    Row read(const Statement& statement) const {
        Row row;
        readInto(statement, row);
        return row;
    }

    // Sets every field of row from the current result row.
    void readInto(const Statement& statement, Row& row) const {
        const std::vector<Column>& columns = RowReader::columns();
        const std::vector<int>& indexes = *indexes_;
        std::size_t i = 0;
        Row::forEachField(row, [&](auto& field) {
            rowmapping::readColumn(statement, indexes[i], columns[i], field);
            ++i;
        });
    }

private:
    static const std::vector<Column>& columns() { return Row::Table::schema().columns(); }
    static std::vector<int> findColumns(const Statement& statement, const QString& prefix) {
        std::vector<int> indexes;
        indexes.reserve(columns().size());
        for (const Column& column : columns()) {
            indexes.push_back(statement.columnIndex(
                prefix.isEmpty() ? column.name : prefix + QLatin1Char('.') + column.name));
        }
        return indexes;
    }

    const std::vector<int>* indexes_ = nullptr;  // kept by the statement, or prefixedIndexes_
    std::vector<int> prefixedIndexes_;
};

// Adds every result row to rows (a RowAppender or a SharedRowsBuilder). Each is read in place: a row is
// large, and building it aside to move it into the list would write it twice.
template <class Rows>
void readAllRows(Statement& statement, Rows& rows) {
    if (!statement.step()) {
        return;
    }
    const RowReader<typename Rows::Row> reader(statement);
    do {
        reader.readInto(statement, rows.next());
    } while (statement.step());
}

struct ColumnValue {
    const Column* column;
    SqlValue value;
};

// The present fields of a partial row as column values, in column order; a present null is NULL.
template <class Companion>
std::vector<ColumnValue> companionToColumns(const Companion& companion) {
    std::vector<ColumnValue> values;
    const auto& columns = Companion::Table::schema().columns();
    std::size_t i = 0;
    Companion::forEachField(companion, [&](const auto& field) {
        if (field.isPresent()) {
            values.push_back({&columns[i], fieldcodec::toSql(field.value())});
        }
        ++i;
    });
    return values;
}

// "Companion(field: Value(…), field: Value.absent(), …)" or "Row(field: …, …)".
template <TableRecord R>
QString recordText(const R& record) {
    QString text = QString::fromLatin1(R::typeName) + QLatin1Char('(');
    const auto& columns = R::Table::schema().columns();
    std::size_t i = 0;
    R::forEachField(record, [&](const auto& field) {
        if (i > 0) {
            text += QStringLiteral(", ");
        }
        text += columns[i].field + QStringLiteral(": ") + rowmapping::fieldText(field);
        ++i;
    });
    return text + QLatin1Char(')');
}

// "Companion(fullName, phone)": the type and the names of its present fields, without their values,
// so that an error text quoting it can go into an error report or a mail.
template <TableRecord R>
QString presentFieldNames(const R& companion) {
    QStringList names;
    const auto& columns = R::Table::schema().columns();
    std::size_t i = 0;
    R::forEachField(companion, [&](const auto& field) {
        if (field.isPresent()) {
            names << columns[i].field;
        }
        ++i;
    });
    return QString::fromLatin1(R::typeName) + QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}

enum class WriteKind { insert, update };

// The column rules, checked before any statement is built. Throws RowValidationError on failure.
template <class Companion>
void validateCompanion(const Companion& companion, WriteKind kind) {
    std::vector<FieldFailure> failures;
    const auto& columns = Companion::Table::schema().columns();
    std::size_t i = 0;
    Companion::forEachField(companion, [&](const auto& field) {
        const Column& column = columns[i++];
        QString reason;
        if (field.isPresent()) {
            reason = rowmapping::presentValueFailure(column, field.value());
        } else if (kind == WriteKind::insert && column.isRequiredOnInsert()) {
            reason = QStringLiteral("This value was required, but isn't present");
        }
        if (!reason.isEmpty()) {
            failures.push_back({column.field, reason});
        }
    });
    if (!failures.empty()) {
        throw RowValidationError(presentFieldNames(companion), std::move(failures));
    }
}

template <TableRecord R>
requires std::same_as<typename R::Table::Row, R> std::size_t qHash(const R& row, std::size_t seed = 0) {
    R::forEachField(row, [&](const auto& field) { seed = fieldcodec::hash(field, seed); });
    return seed;
}
