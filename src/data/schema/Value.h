#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

// One field of a partial row: absent (nothing is written) or present with a value. For a nullable
// column the value is itself optional, so "present and null" writes NULL.
template <class T>
class Value {
public:
    Value() = default;

    template <class U>
        requires(!std::same_as<std::remove_cvref_t<U>, Value> && std::constructible_from<T, U &&>)
    Value(U&& value) : value_(T(std::forward<U>(value))) {}

    static Value absent() { return Value(); }

    bool isPresent() const { return value_.has_value(); }
    // Only valid when present.
    const T& value() const { return *value_; }

    bool operator==(const Value&) const = default;

private:
    std::optional<T> value_;
};
