/*
 * Chains awaited dialogs and a storing step into two coroutines, the second built on the first.
 * Each step hands on an optional result, and an empty one ends the chain with nothing.
 */
#include "orders/images/ImagePicking.h"

#include "orders/images/ImageDetailsDialog.h"
#include "orders/images/ImageSourceSheet.h"
#include "orders/images/PickedImageStore.h"
#include "platform/core/StorageError.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<std::optional<QString>> pickAndStoreImage(QWidget* host, ImageSource source) {
    // The host can be destroyed while the coroutine is suspended. The QPointer then turns null,
    // whereas the raw pointer would dangle, so it is checked after the wait.
    QPointer<QWidget> alive(host);
    const std::optional<QString> picked = co_await imagePicker().pickImage(host, source);
    if (!picked || !alive) {
        co_return std::nullopt;
    }
    const SavedThing picture{QStringLiteral("the picture"), QStringLiteral("gambar")};
    co_return whileSaving(picture, [&] { return storePickedImage(*picked); });
}

QCoro::Task<std::optional<PendingOrderImage>> pickOrderImage(QWidget* host) {
    QPointer<QWidget> alive(host);
    const std::optional<ImageSource> source = co_await showImageSourceSheet(host);
    if (!source || !alive) {
        co_return std::nullopt;
    }
    const std::optional<QString> stored = co_await pickAndStoreImage(host, *source);
    if (!stored || !alive) {
        co_return std::nullopt;
    }
    // The picture is new, so there is no earlier entry to edit.
    const std::optional<PendingOrderImage> noEntry;
    co_return co_await ImageDetailsDialog::ask(host, *stored, noEntry);
}
