/*
 * Answers a request for a picture with a file path, in coroutines that the caller awaits.
 * pickImage refuses the camera and leaves the rest to the virtual chooseFile. That one builds the
 * dialog, waits for it by one of two ways and reads the selection only if the dialog still exists.
 */
#include "ui/widgets/ImagePicker.h"

#include "platform/AwaitDialog.h"
#include "platform/Router.h"
#include "platform/core/AppError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/FileDialogWords.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

QCoro::Task<std::optional<QString>> ImagePicker::pickImage(QWidget* parent, ImageSource source) {
    if (source == ImageSource::camera) {
        // Thrown inside a coroutine, so the error reaches the caller when it awaits the task, not
        // at the call itself.
        throw AppError(QStringLiteral("No camera is available on this computer."));
    }
    co_return co_await chooseFile(parent);
}

QCoro::Task<std::optional<QString>> ImagePicker::chooseFile(QWidget* parent) {
    // Guarded, because the parent may be destroyed during the wait and takes its child dialog with
    // it.
    QPointer<QFileDialog> dialog =
        new QFileDialog(parent, pickText(parent, QStringLiteral("Choose a picture"), QStringLiteral("Pilih gambar")));
    dialog->setObjectName(QStringLiteral("imagePickerDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    useProgramWords(dialog, pickText(parent, QStringLiteral("Open"), QStringLiteral("Buka")));
    // Only the formats the program can show.
    dialog->setNameFilter(pickText(parent, QStringLiteral("Pictures"), QStringLiteral("Gambar")) +
                          QStringLiteral(" (*.jpg *.jpeg *.png *.webp *.gif *.bmp)"));
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));

    // Through the router when there is one, so that navigating away closes the dialog.
    int result = QDialog::Rejected;
    if (Router* router = Router::of(parent)) {
        result = co_await router->openOverlay(dialog.data());
    } else {
        dialog->open();
        result = co_await awaitDialog(dialog.data());
    }
    if (!dialog) {
        co_return std::nullopt;
    }
    // The deletion waits for the event loop, so the selection can still be read below.
    dialog->deleteLater();
    const QStringList files = dialog->selectedFiles();
    // The selection can hold a path even after a cancel, so the result decides first.
    if (result != QDialog::Accepted || files.isEmpty()) {
        co_return std::nullopt;
    }
    co_return files.constFirst();
}
