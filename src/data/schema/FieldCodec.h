#pragma once

#include "data/sql/SqlValue.h"
#include "data/sql/Statement.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// How one field value is read from a result column, written as an SQL value, printed in a text form
// and hashed. Date-times are whole Unix seconds in the file and local date-times in memory.
namespace fieldcodec {

// Reads a non-null value of a result column.
void read(const Statement::Cell& cell, std::int64_t& out);
void read(const Statement::Cell& cell, double& out);
void read(const Statement::Cell& cell, QString& out);
void read(const Statement::Cell& cell, bool& out);
void read(const Statement::Cell& cell, QDateTime& out);

SqlValue toSql(std::int64_t value);
SqlValue toSql(double value);
SqlValue toSql(const QString& value);
SqlValue toSql(bool value);
SqlValue toSql(const QDateTime& value);
template <class T>
SqlValue toSql(const std::optional<T>& value) {
    return value ? toSql(*value) : SqlValue(nullptr);
}

QString toText(std::int64_t value);
QString toText(double value);
QString toText(const QString& value);
QString toText(bool value);
QString toText(const QDateTime& value);
template <class T>
QString toText(const std::optional<T>& value) {
    return value ? toText(*value) : QStringLiteral("null");
}

std::size_t hash(std::int64_t value, std::size_t seed);
std::size_t hash(double value, std::size_t seed);
std::size_t hash(const QString& value, std::size_t seed);
std::size_t hash(bool value, std::size_t seed);
std::size_t hash(const QDateTime& value, std::size_t seed);
template <class T>
std::size_t hash(const std::optional<T>& value, std::size_t seed) {
    return value ? hash(*value, seed + 1) : seed;
}

}  // namespace fieldcodec
