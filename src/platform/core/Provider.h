#pragma once

#include <functional>
#include <memory>

class ProviderScope;

// The identity of a provider; instances live in a ProviderScope, keyed by the provider's address.
class ProviderBase {
public:
    explicit ProviderBase(const char* name) : name_(name) {}
    ProviderBase(const ProviderBase&) = delete;
    ProviderBase& operator=(const ProviderBase&) = delete;
    virtual ~ProviderBase() = default;

    const char* name() const { return name_; }

private:
    const char* name_;
};

// A global constant that names one shared object and knows how to make it.
template <class T>
class Provider : public ProviderBase {
public:
    using Factory = std::function<std::unique_ptr<T>(ProviderScope&)>;

    Provider(const char* name, Factory factory) : ProviderBase(name), factory_(std::move(factory)) {}

    const Factory& factory() const { return factory_; }

private:
    Factory factory_;
};
