#pragma once

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

// One value bound to a statement: NULL, a 64-bit integer, a double or a text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, QString>;
using SqlValues = std::vector<SqlValue>;
