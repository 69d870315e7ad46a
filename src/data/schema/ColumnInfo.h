#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

// The kinds of value a column holds, and the C++ type of the field that carries it.
enum class SqlKind { integer, real, text, dateTime, flag };

struct Integer {
    using Cpp = std::int64_t;
    static constexpr SqlKind sqlKind = SqlKind::integer;
};
struct Real {
    using Cpp = double;
    static constexpr SqlKind sqlKind = SqlKind::real;
};
struct Text {
    using Cpp = QString;
    static constexpr SqlKind sqlKind = SqlKind::text;
};
struct DateTime {
    using Cpp = QDateTime;
    static constexpr SqlKind sqlKind = SqlKind::dateTime;
};
struct Flag {
    using Cpp = bool;
    static constexpr SqlKind sqlKind = SqlKind::flag;
};

struct NotNull {
    template <class T>
    using Field = T;
    static constexpr bool nullable = false;
};
struct Null {
    template <class T>
    using Field = std::optional<T>;
    static constexpr bool nullable = true;
};

template <class Kind, class Nullability>
using FieldType = typename Nullability::template Field<typename Kind::Cpp>;

// The default that fills a date-time column with the moment of insertion.
inline constexpr const char* nowDefault = "(CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))";

// What a column carries beyond its name, kind and nullability.
struct ColumnExtras {
    const char* defaultSql = nullptr;  // as it stands after DEFAULT
    const char* constraint = nullptr;  // key or reference; a flag's CHECK is added by itself
    int minLength = 0;                 // a length rule when maxLength > 0
    int maxLength = 0;
};

// One column as a table describes it.
struct ColumnInfo {
    const char* field;  // lowerCamelCase; the SQL name is its snake_case form
    SqlKind kind;
    bool nullable;
    ColumnExtras extras;
};
