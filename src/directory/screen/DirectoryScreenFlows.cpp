// The directory screen's talks with the product service: loads, saves and the shop image.
#include "directory/DirectoryApiClient.h"
#include "directory/DirectoryListingStore.h"
#include "directory/ListingStatus.h"
#include "directory/ShopImageFiles.h"
#include "directory/screen/DirectoryScreen.h"
#include "platform/ImagePicker.h"
#include "platform/core/AppError.h"
#include "platform/core/ProviderScope.h"
#include "ui/widgets/SnackbarHost.h"

#include <QFileInfo>
#include <QPointer>

QCoro::Task<> DirectoryScreen::reloadDirectoryListing(bool showSuccess, DirectoryLoadTexts texts) {
    QPointer<DirectoryScreen> self(this);
    const quint64 startedAt = editGeneration_;
    ++loadsRunning_;
    showState();
    std::exception_ptr failure;
    try {
        auto pending = scope_.read(directoryApiClientProvider).loadListing();
        DirectoryListing received = co_await std::move(pending);
        // An edit or a save made meanwhile is newer than this answer: neither the form nor the cache
        // may go back to it.
        if (self && editGeneration_ == startedAt) {
            // The service knows the image only by its address; the local copy stays ours.
            if (!received.logoPath && !received.logoUrl.trimmed().isEmpty()) {
                received.logoPath = logoPath_;
            }
            scope_.read(directoryListingStoreProvider).save(received);
            fillFormFromListing(received);
            if (showSuccess) {
                showSnackbar(this, texts.successText);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        if (const auto message = loadFailureMessage(failure, texts)) {
            reportFailure(*message);
        }
    }
    --loadsRunning_;
    showState();
}

QCoro::Task<> DirectoryScreen::syncDirectoryInBackground() {
    return reloadDirectoryListing(false, {QStringLiteral("Gagal sync direktori"),
                                          QStringLiteral("Tidak dapat sync direktori sekarang."), QString()});
}

QCoro::Task<> DirectoryScreen::reloadAfterVersionConflict() {
    return reloadDirectoryListing(
        true, {QStringLiteral("Konflik versi"),
               QStringLiteral("Konflik versi dikesan tetapi data pelayan gagal dimuat semula."),
               QStringLiteral("Konflik dikesan. Data pelayan terkini digunakan untuk elak ketidakpadanan.")});
}

QCoro::Task<> DirectoryScreen::saveDirectoryListing(QString targetStatus) {
    if (saving_ || submitting_ || loadsRunning_ > 0 || !validateListingForm()) {
        co_return;
    }
    QPointer<DirectoryScreen> self(this);
    const bool submitting = targetStatus == u"submitted";
    const bool resubmission = submitting && status_.trimmed().toLower() == u"rejected";
    noteEdit();
    setBusy(!submitting, submitting);
    bool conflict = false;
    std::exception_ptr failure;
    try {
        DirectoryListing listing = listingFromForm(targetStatus);
        scope_.read(directoryListingStoreProvider).save(listing);
        const bool removeLogo = removeLogoRequested_;
        auto upload = uploadedImageAddress();
        const QString imageAddress = co_await std::move(upload);
        if (!self) {
            co_return;
        }
        listing = listing.copyWith({imageAddress, removeLogo, std::nullopt});
        auto pending = scope_.read(directoryApiClientProvider)
                           .saveListing(version_, std::move(listing), removeLogo, targetStatus);
        DirectoryListing saved = co_await std::move(pending);
        if (!self) {
            co_return;
        }
        if (logoPath_) {
            saved.logoPath = logoPath_;
        }
        fillFormFromListing(saved);
        scope_.read(directoryListingStoreProvider).save(saved);
        // A load that ran alongside the save may hold the listing from before it.
        ++editGeneration_;
        removeLogoRequested_ = false;
        showSnackbar(this, resubmission ? QStringLiteral("Direktori berjaya dihantar semula untuk semakan.")
                           : submitting ? QStringLiteral("Direktori berjaya dihantar untuk semakan.")
                                        : QStringLiteral("Maklumat Direktori berjaya disimpan."));
    } catch (const DirectoryVersionConflict&) {
        conflict = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    if (conflict) {
        auto reload = reloadAfterVersionConflict();
        co_await std::move(reload);
        if (!self) {
            co_return;
        }
    } else if (failure) {
        reportFailure(saveFailureMessage(failure));
    }
    setBusy(false, false);
}

QCoro::Task<QString> DirectoryScreen::uploadedImageAddress() {
    const QString path = logoPath_.value_or(QString());
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        co_return logoUrl_;
    }
    if (!isUploadableShopImage(path)) {
        throw AppError(QStringLiteral("The shop image %1 is not one of this program's pictures.").arg(path));
    }
    const QString prepared = prepareShopImage(path);
    std::exception_ptr failure;
    QString address;
    try {
        auto pending = scope_.read(directoryApiClientProvider).uploadLogo(prepared);
        address = co_await std::move(pending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (prepared != path) {
        deleteFileQuietly(prepared);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return address;
}

QCoro::Task<> DirectoryScreen::pickShopImage() {
    QPointer<DirectoryScreen> self(this);
    try {
        auto pending = imagePicker().pickImage(this, ImageSource::gallery);
        const std::optional<QString> picked = co_await std::move(pending);
        if (!picked || !self) {
            co_return;
        }
        const QString stored = storePickedShopImage(*picked);
        logoPath_ = stored;
        logoUrl_.clear();
        removeLogoRequested_ = false;
        noteEdit();
        showState();
    } catch (...) {
        if (self) {
            showSnackbar(this, QStringLiteral("Tidak dapat pilih gambar kedai sekarang."));
        }
    }
}

void DirectoryScreen::removeShopImage() {
    logoPath_.reset();
    logoUrl_.clear();
    removeLogoRequested_ = true;
    noteEdit();
    showState();
}

void DirectoryScreen::reportFailure(const DirectoryFailureMessage& message) {
    if (message.throughRetryThrottle) {
        showThrottledRetrySnackbar(message.text);
    } else {
        showSnackbar(this, message.text);
    }
}
