/*
 * Opens a file dialog without blocking and suspends until its finished signal brings the result,
 * which becomes a path or nothing.
 */
#include "platform/ImagePicker.h"

#include <QCoroSignal>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

QCoro::Task<std::optional<QString>> ImagePicker::pickImage(QWidget* parent) {
    QPointer<QFileDialog> dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("imagePickerDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.heic *.bmp *.gif)"));
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    dialog->open();

    const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
    // The dialog is alive here: the signal's delivery is bound to it.
    dialog->deleteLater();
    // deleteLater() only queues the deletion, so the dialog can still be read. Its selection alone
    // does not prove acceptance, hence the check of the result too.
    const QStringList files = dialog->selectedFiles();
    if (result != QDialog::Accepted || files.isEmpty()) {
        co_return std::nullopt;
    }
    co_return files.constFirst();
}
