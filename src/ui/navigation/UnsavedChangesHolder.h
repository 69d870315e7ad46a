#pragma once

#include <QWidget>

// A page that holds input the user has not saved yet (an editor). Navigation that would throw the
// page away asks it first.
class UnsavedChangesHolder {
public:
    virtual ~UnsavedChangesHolder() = default;
    virtual bool hasUnsavedChanges() const = 0;
};

// Whether the page is one that holds unsaved input now.
inline bool holdsUnsavedChanges(const QWidget* page) {
    const auto* holder = dynamic_cast<const UnsavedChangesHolder*>(page);
    return holder && holder->hasUnsavedChanges();
}
