#pragma once

#include "directory/DirectorySyncResults.h"
#include "directory/DirectorySyncState.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QCoroTask>
#include <QString>

class DirectoryApiClient;
class DirectoryListingStore;

// Keeps the shop's listing in step between the cache and the product service. It outlives the
// directory screen, so a load or a save that ends after the screen closed still reaches the cache,
// and the next opening shows it. The screen fills its form from state().listing and forwards the
// user's edits, loads and saves.
class DirectoryListingSync : public StateNotifier<DirectorySyncState> {
public:
    DirectoryListingSync(DirectoryApiClient& client, DirectoryListingStore& store);

    // A form opens: it shows the cached copy.
    void openForm();
    // The user changed the form; a load that began before no longer replaces it.
    void noteEdit();
    // The version of the listing the form shows; a save sends it to detect a conflicting change.
    std::optional<qint64> version() const;

    // Loads the listing into the cache, unless a save began meanwhile, and into the form, unless the
    // user edited it meanwhile. Never throws: a failure is in the result.
    QCoro::Task<DirectoryLoadResult> load();
    // Caches the form's listing, uploads its shop image when it is a local file, sends it and caches
    // the service's answer; a version conflict reloads the service's listing. Never throws.
    QCoro::Task<DirectorySaveResult> save(DirectoryListing listing, bool removeLogo, QString targetStatus);

private:
    void showInForm(std::optional<DirectoryListing> listing);
    void setBusy(bool saving, bool submitting);
    void countLoad(int change);
    // A save makes every load that began before it older than the cache and the form.
    void noteSave();

    DirectoryApiClient& client_;
    DirectoryListingStore& store_;
    // Counts edits and saves: a load that began before the latest one may not refill the form.
    quint64 editGeneration_ = 0;
    // Counts saves: a load that began before the latest one may not overwrite the cache.
    quint64 saveGeneration_ = 0;
};

extern const Provider<DirectoryListingSync> directoryListingSyncProvider;
