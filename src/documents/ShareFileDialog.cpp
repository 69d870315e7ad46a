/*
 * Puts one file path behind four buttons and reports what became of each action in the inherited
 * status line. Opening the file and showing its folder go through launchOrReport, and copying
 * fills the clipboard at once. Saving a copy is a coroutine: saveCopy waits for a file picker,
 * then writeCopy does the work and returns the sentence to show. The path is set in the
 * constructor and only read afterwards.
 */
#include "documents/ShareFileDialog.h"

#include "platform/AwaitDialog.h"
#include "platform/TaskRunner.h"
#include "platform/core/AppError.h"
#include "platform/core/StorageError.h"
#include "platform/core/WholeFileWrite.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/l10n/StorageFailureText.h"
#include "ui/widgets/FileDialogWords.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

// The title is picked with the parent because this object is not yet a widget while its base is
// being constructed; the body can pass itself.
ShareFileDialog::ShareFileDialog(const QString& filePath, const std::optional<QString>& text, QWidget* parent)
    : ShareDialog("shareFileDialog",
                  pickText(parent, QStringLiteral("Share file"), QStringLiteral("Kongsi fail")), parent),
      filePath_(filePath) {
    QVBoxLayout* layout = column();
    auto* fileName = new QLabel(QFileInfo(filePath).fileName());
    fileName->setObjectName(QStringLiteral("fileName"));
    fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = fileName->font();
    bold.setBold(true);
    fileName->setFont(bold);
    layout->addWidget(fileName);

    // Without a text the section is left out altogether; a text that is present but empty still
    // gets one.
    if (text) {
        addTextSection(*text);
    }

    auto* actions = new QHBoxLayout;
    connect(addButton(actions, "openFile", pickText(this, QStringLiteral("Open"), QStringLiteral("Buka"))),
            &QPushButton::clicked, this, &ShareFileDialog::openFile);
    connect(
        addButton(actions, "showInFolder",
                  pickText(this, QStringLiteral("Show in folder"), QStringLiteral("Tunjuk dalam folder"))),
        &QPushButton::clicked, this, &ShareFileDialog::showInFolder);
    connect(addButton(actions, "copyFile",
                      pickText(this, QStringLiteral("Copy file"), QStringLiteral("Salin fail"))),
            &QPushButton::clicked, this, &ShareFileDialog::copyFile);
    connect(addButton(actions, "saveCopy",
                      pickText(this, QStringLiteral("Save a copy…"), QStringLiteral("Simpan salinan…"))),
            &QPushButton::clicked, this, [this] { startTask(saveCopy()); });
    layout->addLayout(actions);

    addStatusAndClose();
}

// fromLocalFile takes the whole string as a path, so a "#" in a file name is not read as the start
// of a URL fragment.
void ShareFileDialog::openFile() {
    launchOrReport(QUrl::fromLocalFile(filePath_));
}

// absolutePath drops the file name: for /docs/invoices/a.pdf the address opened is /docs/invoices.
void ShareFileDialog::showInFolder() {
    launchOrReport(QUrl::fromLocalFile(QFileInfo(filePath_).absolutePath()));
}

void ShareFileDialog::copyFile() {
    // The file itself for file managers and chat programs, its path for plain-text fields.
    auto* mime = new QMimeData;
    // Both formats go into one QMimeData because setMimeData replaces the whole clipboard content;
    // the clipboard then owns the object, so it is not deleted here.
    mime->setUrls({QUrl::fromLocalFile(filePath_)});
    mime->setText(filePath_);
    QGuiApplication::clipboard()->setMimeData(mime);
    setStatus(pickText(this, QStringLiteral("File copied. Paste it into a chat or a folder."),
                       QStringLiteral("Fail disalin. Tampal ke dalam sembang atau folder.")));
}

QCoro::Task<> ShareFileDialog::saveCopy() {
    // A QPointer, since the picker can be destroyed during the wait below and must then read as
    // null.
    QPointer<QFileDialog> picker = new QFileDialog(
        this, pickText(this, QStringLiteral("Save a copy"), QStringLiteral("Simpan salinan")));
    picker->setObjectName(QStringLiteral("saveCopyPicker"));
    picker->setAcceptMode(QFileDialog::AcceptSave);
    useProgramWords(picker, pickText(this, QStringLiteral("Save"), QStringLiteral("Simpan")));
    picker->setNameFilter(QStringLiteral("PDF (*.pdf)"));
    // A name typed without an ending gets one: "copy" becomes "copy.pdf".
    picker->setDefaultSuffix(QStringLiteral("pdf"));
    picker->setWindowModality(Qt::WindowModal);
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    picker->selectFile(documents.filePath(QFileInfo(filePath_).fileName()));
    // open() returns at once; the coroutine waits for the answer without a nested event loop.
    picker->open();

    const int result = co_await awaitDialog(picker);
    // The picker is our child: when it is gone, so are we.
    if (!picker) {
        co_return;
    }
    // Deletion is deferred to the event loop, so the picker can still be asked for its selection
    // on the next line.
    picker->deleteLater();
    // value(0) gives an empty string for an empty list, which the check below treats like a
    // cancelled picker.
    const QString target = picker->selectedFiles().value(0);
    if (result != QDialog::Accepted || target.isEmpty()) {
        co_return;
    }
    setStatus(writeCopy(target));
}

QString ShareFileDialog::writeCopy(const QString& targetPath) const {
    const QString failed =
        pickText(this, QStringLiteral("Could not save the copy."), QStringLiteral("Salinan tidak dapat disimpan."));
    // The picker has asked before a file is replaced; it is swapped in whole or not at all.
    QFile source(filePath_);
    if (!source.open(QIODevice::ReadOnly)) {
        return failed;
    }
    const QByteArray content = source.readAll();
    // readAll cannot signal a failure itself, so the error state tells a broken read from an empty
    // or complete file. Nothing has been written to the target up to here.
    if (source.error() != QFileDevice::NoError) {
        return failed;
    }
    try {
        whileSaving(SavedThing{QStringLiteral("the copy"), QStringLiteral("salinan itu")},
                    [&] { writeWholeFile(targetPath, content, targetPath); });
    } catch (const StorageError& error) {
        // A full or read-only disk is said as such, so the user knows what to do about it.
        return storageFailureText(error, isMalay(this));
    } catch (const AppError&) {
        return failed;
    }
    return pickText(this, QStringLiteral("Copy saved."), QStringLiteral("Salinan disimpan."));
}
