// The directory screen's loads, saves and shop image: the sync does the work, the screen tells how
// each ended.
#include "directory/DirectoryListingSync.h"
#include "directory/ShopImageFiles.h"
#include "directory/screen/DirectoryScreen.h"
#include "ui/widgets/ImagePicker.h"
#include "ui/widgets/SnackbarHost.h"

#include <QPointer>

// The QPointer is taken before the wait because the screen can be destroyed while the load runs;
// it then reads as null and the result is dropped without a message. The texts come by value, so
// the coroutine keeps its own copy for the time after the wait, when the caller's object may be
// gone.
QCoro::Task<> DirectoryScreen::reloadDirectoryListing(bool showSuccess, DirectoryLoadTexts texts) {
    QPointer<DirectoryScreen> self(this);
    auto pending = sync().load();
    const DirectoryLoadResult result = co_await std::move(pending);
    if (self) {
        self->reportLoad(result, showSuccess, texts);
    }
}

// Not a coroutine itself: it hands on the task of reloadDirectoryListing. The success text can
// stay empty because reportLoad reads it only when showSuccess is true, so a load that succeeds
// here is silent and only failures can speak.
QCoro::Task<> DirectoryScreen::syncDirectoryInBackground() {
    return reloadDirectoryListing(false, {QStringLiteral("Gagal sync direktori"),
                                          QStringLiteral("Tidak dapat sync direktori sekarang."), QString()});
}

QCoro::Task<> DirectoryScreen::saveDirectoryListing(QString targetStatus) {
    // The idle test comes first, so while the sync is busy the form is not even checked and no
    // field message changes.
    if (!sync().state().idle() || !validateListingForm()) {
        co_return;
    }
    QPointer<DirectoryScreen> self(this);
    // Both flags are fixed before the wait, while status_ still holds the status from before this
    // save. With status_ "rejected" and a target of "submitted" the text speaks of sending again;
    // with any other target it is the plain saved text, whatever status_ was.
    const bool submitting = targetStatus == u"submitted";
    const bool resubmission = submitting && status_ == u"rejected";
    auto pending = sync().save(listingFromForm(targetStatus), removeLogoRequested_, targetStatus);
    const DirectorySaveResult result = co_await std::move(pending);
    if (self) {
        self->reportSave(result, resubmission
                                     ? QStringLiteral("Direktori berjaya dihantar semula untuk semakan.")
                                 : submitting ? QStringLiteral("Direktori berjaya dihantar untuk semakan.")
                                              : QStringLiteral("Maklumat Direktori berjaya disimpan."));
    }
}

void DirectoryScreen::reportLoad(const DirectoryLoadResult& result, bool showSuccess,
                                 const DirectoryLoadTexts& texts) {
    if (result.failure) {
        // A failure for which loadFailureMessage gives no text is passed over in silence.
        if (const auto message = loadFailureMessage(result.failure, texts)) {
            reportFailure(*message);
        }
    } else if (result.listing && showSuccess) {
        showSnackbar(this, texts.successText);
    }
}

void DirectoryScreen::reportSave(const DirectorySaveResult& result, const QString& successText) {
    // The conflict is tested first: what the user then hears is how the reload ended, told as a
    // load with its own texts, and not that the save succeeded or failed.
    if (result.conflictReload) {
        reportLoad(*result.conflictReload, true, conflictReloadTexts());
    } else if (result.failure) {
        reportFailure(saveFailureMessage(result.failure));
    } else {
        // Dropped only once the save went through; after a failure the request stays set, so the
        // next save passes it to the sync again.
        removeLogoRequested_ = false;
        showSnackbar(this, successText);
    }
}

QCoro::Task<> DirectoryScreen::pickShopImage() {
    QPointer<DirectoryScreen> self(this);
    try {
        auto pending = imagePicker().pickImage(this, ImageSource::gallery);
        const std::optional<QString> picked = co_await std::move(pending);
        if (!picked || !self) {
            co_return;
        }
        // Storing comes before any member changes. If it throws, the catch below shows the message
        // and the previous picture and removal request are still in place.
        const QString stored = storePickedShopImage(*picked);
        logoPath_ = stored;
        logoUrl_.clear();
        // Picking a picture takes back an earlier "Buang" that was not saved yet.
        removeLogoRequested_ = false;
        noteEdit();
        showState();
    } catch (...) {
        // Exceptions from the picker arrive here through the co_await, so the screen may already
        // be gone at this point too.
        if (self) {
            showSnackbar(this, QStringLiteral("Tidak dapat pilih gambar kedai sekarang."));
        }
    }
}

// Only the form's state changes here; the flag carries the removal to the next
// saveDirectoryListing.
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
