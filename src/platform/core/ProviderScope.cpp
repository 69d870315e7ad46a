/*
 * Makes shared objects on demand and tears them down in dependency order. Reading a provider for
 * the first time runs its factory through create(); creating_ is the stack of factories now
 * running, which tells onDispose() and recordDependency() whose instance is being made and exposes
 * cycles. Invalidation follows the recorded dependants, disposes them newest first, then fires
 * their listeners, whose reads build the replacements.
 */
#include "platform/core/ProviderScope.h"

#include <algorithm>
#include <stdexcept>
#include <string>

ProviderScope::~ProviderScope() {
    // Disconnected first, so a change signalled during teardown cannot run a callback that reads a
    // provider and makes it anew.
    for (auto& listener : listeners_) {
        QObject::disconnect(listener->connection);
    }
    listeners_.clear();
    while (!entries_.empty()) {
        // Searched again each round, since a dispose callback may add or remove entries.
        auto newest = std::max_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.order < b.second.order;
        });
        dispose(*newest->first);
    }
}

ProviderScope::Entry* ProviderScope::find(const ProviderBase& provider) {
    auto it = entries_.find(&provider);
    // A placeholder without an instance counts as absent, so a factory that reads its own provider
    // goes on to create() and meets the cycle check there.
    if (it == entries_.end() || !it->second.instance) {
        return nullptr;
    }
    return &it->second;
}

const ProviderScope::ErasedFactory* ProviderScope::findOverride(const ProviderBase& provider) const {
    auto it = overrides_.find(&provider);
    return it == overrides_.end() ? nullptr : &it->second;
}

ProviderScope::Entry& ProviderScope::create(const ProviderBase& provider,
                                            const std::function<std::shared_ptr<void>()>& make) {
    if (std::find(creating_.begin(), creating_.end(), &provider) != creating_.end()) {
        throw std::logic_error(std::string("Provider depends on itself: ") + provider.name());
    }
    entries_[&provider];  // placeholder that collects onDispose callbacks while the factory runs
    creating_.push_back(&provider);
    try {
        std::shared_ptr<void> instance = make();
        creating_.pop_back();
        Entry& entry = entries_[&provider];
        entry.instance = std::move(instance);
        // Numbered only once the factory has returned, so whatever it made on the way has a lower
        // number: if B's factory is the first to watch A, A gets 0 and B gets 1, and B is disposed
        // first.
        entry.order = nextOrder_++;
        return entry;
    } catch (...) {
        creating_.pop_back();
        // A failed factory leaves no entry, so the next read starts afresh; the callbacks it had
        // registered still run, last one first.
        auto disposers = std::move(entries_[&provider].disposers);
        entries_.erase(&provider);
        for (auto it = disposers.rbegin(); it != disposers.rend(); ++it) {
            (*it)();
        }
        throw;
    }
}

bool ProviderScope::isCreated(const ProviderBase& provider) const {
    auto it = entries_.find(&provider);
    return it != entries_.end() && it->second.instance;
}

void ProviderScope::recordDependency(const ProviderBase& provider) {
    if (creating_.empty()) {
        return;
    }
    auto& dependants = entries_[&provider].dependants;
    // The watched provider's own factory has already returned, so the top of the stack is the
    // factory that called watch().
    const ProviderBase* dependant = creating_.back();
    if (std::find(dependants.begin(), dependants.end(), dependant) == dependants.end()) {
        dependants.push_back(dependant);
    }
}

void ProviderScope::onDispose(std::function<void()> callback) {
    if (creating_.empty()) {
        throw std::logic_error("onDispose is only available while a provider is being created");
    }
    entries_[creating_.back()].disposers.push_back(std::move(callback));
}

void ProviderScope::connectListeners(const ProviderBase& provider, Entry& entry) {
    for (auto& listener : listeners_) {
        if (listener->provider == &provider) {
            connectListener(*listener, entry);
        }
    }
}

void ProviderScope::connectListener(Listener& listener, Entry& entry) {
    // listen() connects a listener that read() may just have connected through connectListeners();
    // without this, each change would call it twice.
    QObject::disconnect(listener.connection);
    if (entry.notifier && listener.context) {
        listener.connection =
            QObject::connect(entry.notifier, &ChangeNotifier::changed, listener.context, listener.fire);
    }
}

void ProviderScope::dispose(const ProviderBase& provider) {
    auto it = entries_.find(&provider);
    if (it == entries_.end()) {
        return;
    }
    // Taken out of the map before the callbacks run, so they cannot find the dying instance
    // through the scope, yet it stays alive until the last of them has returned.
    Entry entry = std::move(it->second);
    entries_.erase(it);
    for (auto d = entry.disposers.rbegin(); d != entry.disposers.rend(); ++d) {
        (*d)();
    }
    entry.instance.reset();
}

void ProviderScope::collectDependants(const ProviderBase& provider,
                                      std::vector<const ProviderBase*>& out) const {
    if (std::find(out.begin(), out.end(), &provider) != out.end()) {
        return;
    }
    // A dependant disposed earlier stays in the list of what it watched, so finding no entry for
    // it is normal.
    auto it = entries_.find(&provider);
    if (it == entries_.end()) {
        return;
    }
    out.push_back(&provider);
    for (const ProviderBase* dependant : it->second.dependants) {
        collectDependants(*dependant, out);
    }
}

void ProviderScope::invalidate(const ProviderBase& provider) {
    std::vector<const ProviderBase*> affected;
    collectDependants(provider, affected);
    std::sort(affected.begin(), affected.end(), [this](const ProviderBase* a, const ProviderBase* b) {
        return entries_.at(a).order > entries_.at(b).order;
    });
    for (const ProviderBase* p : affected) {
        dispose(*p);
    }
    // Listeners hear of the new instance even when it equals the old one; a listener whose
    // callback destroys another's context must not leave that one to be called.
    std::erase_if(listeners_, [](const auto& l) { return l->context.isNull(); });
    // A callback may call listen() and change listeners_, so the loop walks a copy that also keeps
    // each listener alive.
    auto snapshot = listeners_;
    for (const auto& listener : snapshot) {
        bool wasAffected = std::find(affected.begin(), affected.end(), listener->provider) != affected.end();
        if (wasAffected && !listener->context.isNull()) {
            listener->fire();
        }
    }
}
