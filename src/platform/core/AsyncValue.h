#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <utility>

// The state of a value that arrives later: loading, data or error.
template <class T>
class AsyncValue {
public:
    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value) {
        AsyncValue v;
        v.value_ = std::move(value);
        return v;
    }
    static AsyncValue error(std::exception_ptr error) {
        AsyncValue v;
        v.error_ = std::move(error);
        return v;
    }

    bool hasValue() const { return value_.has_value(); }
    bool hasError() const { return error_ != nullptr; }

    // Only valid when hasValue().
    const T& value() const { return *value_; }
    std::exception_ptr error() const { return error_; }

private:
    AsyncValue() = default;
    std::optional<T> value_;
    std::exception_ptr error_;
};
