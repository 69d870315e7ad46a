#pragma once

#include <memory>

// A program-wide single instance (not a provider): made on first use by T::createDefault(), and
// replaceable for the life of a ScopedOverride so tests can supply their own.
template <class T>
class ProgramInstance {
public:
    static T& get() {
        Slot& s = slot();
        if (s.overridden) {
            return *s.overridden;
        }
        if (!s.owned) {
            s.owned = T::createDefault();
        }
        return *s.owned;
    }

    class ScopedOverride {
    public:
        explicit ScopedOverride(T& instance) : previous_(slot().overridden) { slot().overridden = &instance; }
        ~ScopedOverride() { slot().overridden = previous_; }
        ScopedOverride(const ScopedOverride&) = delete;
        ScopedOverride& operator=(const ScopedOverride&) = delete;

    private:
        T* previous_;
    };

private:
    struct Slot {
        std::unique_ptr<T> owned;
        T* overridden = nullptr;
    };
    static Slot& slot() {
        static Slot s;
        return s;
    }
};
