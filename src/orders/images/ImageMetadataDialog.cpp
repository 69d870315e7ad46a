/*
 * Builds a modal form over three texts and runs its save step. The coroutine at the end creates
 * the dialog and waits for it to close. Meanwhile each click on the save button reads the fields
 * once, checks the picture path, calls the stored save action and then accepts. A failed check or
 * a thrown exception returns before the accept, so the form stays open with the user's text still
 * in it.
 */
#include "orders/images/ImageMetadataDialog.h"

#include "orders/images/CancelSaveButtons.h"
#include "platform/PictureDecoding.h"
#include "platform/UnhandledErrors.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/widgets/MultiLineField.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The longest type the image table keeps.
constexpr int maxTypeLength = 32;

}  // namespace

ImageMetadataDialog::ImageMetadataDialog(const QString& title, const ImageMetadataFields& fields, SaveAction save,
                                         QWidget* parent)
    : QDialog(parent),
      save_(std::move(save)),
      type_(new QLineEdit(fields.type, this)),
      file_(new QLineEdit(fields.file, this)),
      fileError_(new QLabel(this)),
      notes_(new MultiLineField(this)) {
    setObjectName(QStringLiteral("imageMetadataDialog"));
    setWindowTitle(title);
    setMinimumWidth(480);
    type_->setObjectName(QStringLiteral("imageType"));
    // This also cuts the text already passed in: a type of 40 characters would show its first 32.
    type_->setMaxLength(maxTypeLength);
    file_->setObjectName(QStringLiteral("imageFile"));
    fileError_->setObjectName(QStringLiteral("imageFileError"));
    fileError_->setProperty("role", QStringLiteral("error"));
    fileError_->setWordWrap(true);
    fileError_->hide();
    notes_->setObjectName(QStringLiteral("imageNotes"));
    notes_->setPlainText(fields.notes);
    // Three lines of text plus 16 px; with a line spacing of 17 px that makes 67 px.
    notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 3 + 16);

    auto* form = new QFormLayout(this);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(QStringLiteral("Type (design / kain / lain2)"), type_);
    auto* file = new QVBoxLayout;
    file->setSpacing(4);
    file->addWidget(file_);
    file->addWidget(fileError_);
    form->addRow(QStringLiteral("File name or path"), file);
    form->addRow(QStringLiteral("Notes / tags"), notes_);
    const CancelSaveButtons buttons = cancelSaveButtons(this);
    connect(buttons.save, &QPushButton::clicked, this, &ImageMetadataDialog::trySave);
    // textEdited fires when the user types but not on setText, so the message goes away as soon as
    // the path is changed by hand.
    connect(file_, &QLineEdit::textEdited, fileError_, &QWidget::hide);
    form->addRow(buttons.box);
}

ImageMetadataFields ImageMetadataDialog::trimmedFields() const {
    return {type_->text().trimmed(), file_->text().trimmed(), notes_->toPlainText().trimmed()};
}

void ImageMetadataDialog::trySave() {
    const ImageMetadataFields fields = trimmedFields();
    // A row must name a picture: thumbnails, the editor and the backup all read it.
    if (!PictureDecoding::isReadablePicture(fields.file)) {
        fileError_->setText(QStringLiteral("No readable picture at this path."));
        fileError_->show();
        file_->setFocus();
        return;
    }
    // The action returns nothing, so throwing is its way to report failure and a normal return
    // counts as saved. The exception must stop here: this runs as a slot, and Qt does not support
    // exceptions passing through its event loop.
    try {
        save_(fields);
    } catch (...) {
        reportUnhandledError(std::current_exception(), UnhandledErrorSource::eventHandler);
        return;
    }
    accept();
}

QCoro::Task<bool> ImageMetadataDialog::ask(QWidget* host, const QString& title, const ImageMetadataFields& fields,
                                           SaveAction save) {
    auto* dialog = new ImageMetadataDialog(title, fields, std::move(save), host);
    // The dialog deletes itself on closing, so the pointer must not be used after the wait; the
    // answer comes from the result of openModal.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    co_return co_await openModal(dialog) == QDialog::Accepted;
}
