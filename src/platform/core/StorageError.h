#pragma once

#include "platform/core/AppError.h"

#include <optional>
#include <utility>

// Why the storage refused a write. fileInUse: another program held the database file for longer than
// the program waits for it.
enum class StorageFailure { diskFull, readOnly, permissionDenied, fileInUse };

// The storage failure a system error number (errno) stands for; none for any other error.
std::optional<StorageFailure> storageFailureOfSystemError(int systemError);

// What was being saved, as it reads in "… was not saved": "the order" / "tempahan".
struct SavedThing {
    QString english;
    QString malay;
};

// A write the storage refused: the disk is full, the file or folder may not be written, or another
// program holds the file. Nothing in
// the program went wrong, so the user is told what was not saved and why rather than offered an
// error report. text() keeps the technical detail.
class StorageError : public AppError {
public:
    StorageError(StorageFailure failure, const QString& detail) : AppError(detail), failure_(failure) {}

    StorageFailure failure() const { return failure_; }
    // None while no step has said what it was saving.
    const std::optional<SavedThing>& savedThing() const { return savedThing_; }
    // The innermost step knows best: a name already given stays.
    void nameSavedThing(const SavedThing& thing) {
        if (!savedThing_) {
            savedThing_ = thing;
        }
    }

private:
    StorageFailure failure_;
    std::optional<SavedThing> savedThing_;
};

// A StorageError when the system error is a storage failure, otherwise an AppError; both with the detail.
[[noreturn]] void throwWriteFailure(int systemError, const QString& detail);

// Runs the action; a storage failure escaping it says that `thing` was not saved.
template <class Action>
decltype(auto) whileSaving(const SavedThing& thing, Action&& action) {
    try {
        return std::forward<Action>(action)();
    } catch (StorageError& error) {
        error.nameSavedThing(thing);
        throw;
    }
}
