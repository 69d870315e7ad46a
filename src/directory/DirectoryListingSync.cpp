/*
 * Runs the loads and saves of the listing as coroutines between the service client, the cache and
 * the state the form shows. Each operation can be overtaken while it waits, so load() compares two
 * generation counters with their values at its start before it touches cache or form. save()
 * raises both counters, writes the cache before and after the exchange, and falls back to load()
 * on a version conflict. State changes are made on a copy that is then passed to setState.
 */
#include "directory/DirectoryListingSync.h"

#include "directory/DirectoryApiClient.h"
#include "directory/DirectoryListingStore.h"
#include "directory/ShopImageFiles.h"
#include "platform/core/AppError.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/WorkerTask.h"

#include <QFileInfo>
#include <QPointer>

#include <functional>
#include <memory>

namespace {

// The local file of the listing's shop image, to upload; none when it names none that exists.
std::optional<QString> localShopImage(const DirectoryListing& listing) {
    // A path whose file is gone only means there is nothing to upload, and the save goes on. A
    // file that exists but fails the check throws, which ends the save with a failure.
    const QString path = listing.logoPath.value_or(QString());
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return std::nullopt;
    }
    if (!isUploadableShopImage(path)) {
        throw AppError(QStringLiteral("The shop image %1 is not one of this program's pictures.").arg(path));
    }
    return path;
}

// prepareShopImage on a worker: decoding, cutting and encoding a large photo take long.
QCoro::Task<QString> preparedOnWorker(QString imagePath) {
    // The result is shared between the coroutine and the worker's function, which holds its own
    // reference to it. It is read only after the await has finished.
    auto prepared = std::make_shared<QString>();
    std::function<void()> work = [prepared, imagePath] { *prepared = prepareShopImage(imagePath); };
    co_await runOnWorker(std::move(work));
    co_return *prepared;
}

// Uploads the prepared file of the image, which goes afterwards unless it is the image itself; the
// address the service now holds the image under.
QCoro::Task<QString> uploadedImageAddress(DirectoryApiClient& client, QString imagePath, QString prepared) {
    // The exception is kept aside so that the prepared file is removed after success and failure
    // alike, and only then rethrown.
    std::exception_ptr failure;
    QString address;
    try {
        auto pending = client.uploadLogo(prepared);
        address = co_await std::move(pending);
    } catch (...) {
        failure = std::current_exception();
    }
    // Preparation may hand back the original path; deleting that would destroy the user's own
    // picture.
    if (prepared != imagePath) {
        deleteFileQuietly(prepared);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return address;
}

}  // namespace

const Provider<DirectoryListingSync> directoryListingSyncProvider{
    "directoryListingSyncProvider", [](ProviderScope& scope) {
        return std::make_unique<DirectoryListingSync>(scope.watch(directoryApiClientProvider),
                                                      scope.watch(directoryListingStoreProvider));
    }};

DirectoryListingSync::DirectoryListingSync(DirectoryApiClient& client, DirectoryListingStore& store)
    : client_(client), store_(store) {}

void DirectoryListingSync::openForm() {
    showInForm(store_.load());
}

void DirectoryListingSync::noteEdit() {
    ++editGeneration_;
}

std::optional<qint64> DirectoryListingSync::version() const {
    return state().listing ? state().listing->version : std::nullopt;
}

QCoro::Task<DirectoryLoadResult> DirectoryListingSync::load() {
    // This object may be destroyed while the coroutine is suspended. The pointer then turns null,
    // so it must be checked after each await before any member is used.
    QPointer<DirectoryListingSync> self(this);
    // Suppose the edit counter is 4 here and the user types once during the request, making it 5:
    // the answer is still cached, but the form keeps what was typed. If a save began instead, the
    // answer is dropped altogether.
    const quint64 editsAtStart = editGeneration_;
    const quint64 savesAtStart = saveGeneration_;
    countLoad(1);
    DirectoryLoadResult result;
    try {
        auto pending = client_.loadListing();
        DirectoryListing received = co_await std::move(pending);
        if (self && saveGeneration_ == savesAtStart) {
            // The service knows the image only by its address; the local copy stays ours.
            if (!received.logoPath && !received.logoUrl.trimmed().isEmpty() && state().listing) {
                received.logoPath = state().listing->logoPath;
            }
            // Caching comes first; if the write throws, the form stays as it was and the error
            // ends up in the result.
            store_.save(received);
            if (editGeneration_ == editsAtStart) {
                showInForm(received);
                result.listing = std::move(received);
            }
        }
    } catch (...) {
        result.failure = std::current_exception();
    }
    // Reached after success and failure alike, so each count of 1 is taken back and idle() can
    // become true again.
    if (self) {
        countLoad(-1);
    }
    co_return result;
}

QCoro::Task<DirectorySaveResult> DirectoryListingSync::save(DirectoryListing listing, bool removeLogo,
                                                            QString targetStatus) {
    QPointer<DirectoryListingSync> self(this);
    setBusy(targetStatus != u"submitted", targetStatus == u"submitted");
    // Must come before the first await, so that a load already under way cannot overwrite the
    // listing cached next.
    noteSave();
    DirectorySaveResult result;
    bool conflict = false;
    try {
        // Cached before any network traffic, so the user's input survives a failed upload or a
        // rejected save.
        store_.save(listing);
        QString imageAddress = listing.logoUrl;
        if (const std::optional<QString> image = localShopImage(listing)) {
            auto preparing = preparedOnWorker(*image);
            const QString prepared = co_await std::move(preparing);
            // The upload that normally deletes the prepared file will not start now, so it is
            // deleted here.
            if (!self) {
                if (prepared != *image) {
                    deleteFileQuietly(prepared);
                }
                co_return result;
            }
            auto upload = uploadedImageAddress(client_, *image, prepared);
            imageAddress = co_await std::move(upload);
            if (!self) {
                co_return result;
            }
        }
        auto pending =
            client_.saveListing(listing.version, listing.copyWith({imageAddress, removeLogo, std::nullopt}),
                                removeLogo, targetStatus);
        DirectoryListing saved = co_await std::move(pending);
        if (!self) {
            co_return result;
        }
        // The form's local path is put back before caching, or the next save would find no local
        // image.
        if (listing.logoPath) {
            saved.logoPath = listing.logoPath;
        }
        store_.save(saved);
        // A load that ran alongside the save may hold the listing from before it.
        noteSave();
        showInForm(saved);
        result.saved = std::move(saved);
    } catch (const DirectoryVersionConflict&) {
        conflict = true;
    } catch (...) {
        result.failure = std::current_exception();
    }
    if (!self) {
        co_return result;
    }
    if (conflict) {
        // This load takes its counter values after noteSave(), so the save itself does not make it
        // outdated; an edit during the reload still keeps the form from being replaced. The busy
        // flags stay set until it ends.
        auto reload = load();
        result.conflictReload = co_await std::move(reload);
        if (!self) {
            co_return result;
        }
    }
    setBusy(false, false);
    co_return result;
}

void DirectoryListingSync::showInForm(std::optional<DirectoryListing> listing) {
    DirectorySyncState next = state();
    next.listing = std::move(listing);
    // Raised even when the new listing equals the old one, since the revision counts replacements,
    // not differences.
    ++next.listingRevision;
    setState(std::move(next));
}

void DirectoryListingSync::setBusy(bool saving, bool submitting) {
    DirectorySyncState next = state();
    next.saving = saving;
    next.submitting = submitting;
    setState(std::move(next));
}

void DirectoryListingSync::countLoad(int change) {
    DirectorySyncState next = state();
    next.loadsRunning += change;
    setState(std::move(next));
}

void DirectoryListingSync::noteSave() {
    // A save counts as an edit too: with edits at 2 and saves at 1, this gives 3 and 2, and a load
    // begun earlier can reach neither form nor cache.
    ++editGeneration_;
    ++saveGeneration_;
}
