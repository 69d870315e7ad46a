#pragma once

#include "directory/DirectoryListing.h"

#include <exception>
#include <optional>

// How a load of the listing ended, for the screen that asked to tell the user.
struct DirectoryLoadResult {
    // The service's listing when the form took it; none when an edit or a save made meanwhile is
    // newer, or on failure.
    std::optional<DirectoryListing> listing;
    std::exception_ptr failure;
};

// How a save or submission ended.
struct DirectorySaveResult {
    // The listing as the service now holds it; none on failure.
    std::optional<DirectoryListing> saved;
    // A failure other than a version conflict.
    std::exception_ptr failure;
    // After a version conflict: the reload of the service's listing.
    std::optional<DirectoryLoadResult> conflictReload;
};
