#pragma once

#include "directory/DirectoryListing.h"

#include <optional>

// What the listing's sync holds and does; the directory screen shows it.
struct DirectorySyncState {
    // The listing the form shows: the cached copy when the form opens, then each answer of the
    // service that no edit has overtaken. Its version is the one a save expects.
    std::optional<DirectoryListing> listing;
    // Counts the replacements of listing, so the form refills only when it changed.
    quint64 listingRevision = 0;
    int loadsRunning = 0;
    bool saving = false;
    bool submitting = false;

    // A load could replace the form, so a save waits for it too.
    bool idle() const { return loadsRunning == 0 && !saving && !submitting; }
};
