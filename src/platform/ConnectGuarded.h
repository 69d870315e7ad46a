#pragma once

#include "platform/UnhandledErrors.h"

#include <QObject>

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace connectguarded_detail {

// Takes the signal's arguments the slot accepts, as Qt's connect would for the slot itself.
template <class Slot>
struct GuardedSlot {
    Slot slot;

    template <class... Args>
        requires std::invocable<Slot&, Args...>
    void operator()(Args&&... args) {
        try {
            std::invoke(slot, std::forward<Args>(args)...);
        } catch (...) {
            reportUnhandledError(std::current_exception(), UnhandledErrorSource::eventHandler);
        }
    }
};

}  // namespace connectguarded_detail

// Connects a slot that can throw (it writes a file or the database): what it throws goes to the
// error capture, as startTask does for a coroutine, instead of travelling through Qt's event
// dispatch. The application's notify stays the last net for what nobody expected to throw.
template <class Sender, class Signal, class Slot>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context, Slot slot) {
    return QObject::connect(sender, signal, context, connectguarded_detail::GuardedSlot<Slot>{std::move(slot)});
}
