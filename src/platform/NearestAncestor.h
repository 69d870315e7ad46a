#pragma once

#include <QWidget>

// The widget itself or its nearest parent that is a T (a widget class or an interface a widget
// implements); nullptr when there is none.
template <class T>
T* nearestAncestor(const QWidget* widget) {
    for (const QWidget* candidate = widget; candidate; candidate = candidate->parentWidget()) {
        if (const auto* found = dynamic_cast<const T*>(candidate)) {
            return const_cast<T*>(found);
        }
    }
    return nullptr;
}
