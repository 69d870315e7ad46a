#pragma once

#include <QString>

class StorageError;

// What the user reads when the storage refused a write: why, what was not saved, and what to do, in
// the chosen language. Names "the change" when no step said what it was saving.
QString storageFailureText(const StorageError& error, bool malay);
