#pragma once

#include "platform/core/ChangeNotifier.h"
#include "platform/core/Provider.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

// Owns every shared object of one running application. Instances are made on first read, disposed
// on invalidate (together with every instance whose factory watched them) and when the scope ends,
// always in reverse order of creation.
class ProviderScope {
public:
    ProviderScope() = default;
    ~ProviderScope();
    ProviderScope(const ProviderScope&) = delete;
    ProviderScope& operator=(const ProviderScope&) = delete;

    template <class T>
    T& read(const Provider<T>& provider) {
        if (Entry* existing = find(provider)) {
            return *static_cast<T*>(existing->instance.get());
        }
        const auto* overridden = findOverride(provider);
        Entry& entry = create(provider, [&]() -> std::shared_ptr<void> {
            std::shared_ptr<T> made = overridden ? std::static_pointer_cast<T>((*overridden)(*this))
                                                 : std::shared_ptr<T>(provider.factory()(*this));
            return made;
        });
        T* instance = static_cast<T*>(entry.instance.get());
        if constexpr (std::is_base_of_v<ChangeNotifier, T>) {
            entry.notifier = instance;
        }
        connectListeners(provider, entry);
        return *instance;
    }

    // Inside a factory: like read, and the instance being made is disposed whenever this one is.
    template <class T>
    T& watch(const Provider<T>& provider) {
        T& instance = read(provider);
        recordDependency(provider);
        return instance;
    }

    // A test supplies its own instance; must be called before the provider is first read.
    template <class T, class F>
    void overrideWith(const Provider<T>& provider, F factory) {
        overrides_[&provider] = [factory](ProviderScope& scope) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory(scope));
        };
    }

    // Calls back now, on every change of the instance, and with the new instance after an invalidation,
    // for as long as context lives.
    template <class T>
    void listen(const Provider<T>& provider, QObject* context, std::function<void(T&)> callback) {
        std::erase_if(listeners_, [](const auto& l) { return l->context.isNull(); });
        auto listener = std::make_shared<Listener>();
        listener->provider = &provider;
        listener->context = context;
        listener->fire = [this, &provider, callback] { callback(read(provider)); };
        listeners_.push_back(listener);
        T& instance = read(provider);
        connectListener(*listener, *find(provider));
        callback(instance);
    }

    // Inside a factory: runs when the instance being made is disposed.
    void onDispose(std::function<void()> callback);

    void invalidate(const ProviderBase& provider);
    bool isCreated(const ProviderBase& provider) const;

private:
    struct Entry {
        std::shared_ptr<void> instance;
        ChangeNotifier* notifier = nullptr;
        std::uint64_t order = 0;
        std::vector<std::function<void()>> disposers;
        std::vector<const ProviderBase*> dependants;
    };
    struct Listener {
        const ProviderBase* provider = nullptr;
        QPointer<QObject> context;
        std::function<void()> fire;
        QMetaObject::Connection connection;
    };
    using ErasedFactory = std::function<std::shared_ptr<void>(ProviderScope&)>;

    Entry* find(const ProviderBase& provider);
    const ErasedFactory* findOverride(const ProviderBase& provider) const;
    Entry& create(const ProviderBase& provider, const std::function<std::shared_ptr<void>()>& make);
    void recordDependency(const ProviderBase& provider);
    void connectListeners(const ProviderBase& provider, Entry& entry);
    void connectListener(Listener& listener, Entry& entry);
    void dispose(const ProviderBase& provider);
    void collectDependants(const ProviderBase& provider, std::vector<const ProviderBase*>& out) const;

    std::map<const ProviderBase*, Entry> entries_;
    std::map<const ProviderBase*, ErasedFactory> overrides_;
    std::vector<const ProviderBase*> creating_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::uint64_t nextOrder_ = 0;
};
