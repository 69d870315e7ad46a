#pragma once

#include "data/ImageRepository.h"
#include "orders/OrderEditorFixture.h"
#include "ui/widgets/SnackbarHost.h"

#include "support/FakeClock.h"
#include "support/FakeImagePicker.h"
#include "support/TestFiles.h"
#include "support/TestPictures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>

// The program on a fresh database with one customer, one profile and one order of that profile,
// a clock that stands still and a picker that answers for the user.
class ImageScreensFixture : public OrderEditorFixture {
protected:
    void SetUp() override {
        OrderEditorFixture::SetUp();
        customerId = addCustomer(QStringLiteral("Aisyah"));
        profileId = addProfile(customerId, QStringLiteral("Baju kurung"));
        orderId = addOrder(customerId, profileId, QStringLiteral("Baju kurung"), clock.now().addDays(7));
    }

    QString imagesFolder() { return QDir(app.paths().documents()).filePath(QStringLiteral("images")); }
    QString imagePath(const QString& name) { return QDir(imagesFolder()).filePath(name); }

    ImageRepository& images() { return app.scope().read(imageRepositoryProvider); }

    std::int64_t addImageRow(const QString& path, std::optional<std::int64_t> order, const QString& type = "design",
                             std::optional<QString> notes = std::nullopt) {
        return images().insertImage(ImageMetadataCompanion{.customerId = customerId, .profileId = profileId,
                                                           .orderId = order, .type = type, .fileName = path,
                                                           .notes = std::move(notes)});
    }

    ImageMeta imageRow(std::int64_t id) {
        return *db().selectOne<ImageMeta>(QStringLiteral("SELECT * FROM image_metadata WHERE id = ?;"), {id});
    }
    std::vector<ImageMeta> imageRows() {
        return db().select<ImageMeta>(QStringLiteral("SELECT * FROM image_metadata ORDER BY id;"));
    }

    // Adds a picture to the new order's card, answering the details dialog with the type and notes.
    bool addPending(const QString& pickedPath, const QString& type, const QString& notes) {
        if (!addThroughGallery(QStringLiteral("addPendingImage"), pickedPath)) {
            return false;
        }
        auto* dialog = shownDialog(QStringLiteral("imageDetailsDialog"));
        if (!dialog) {
            return false;
        }
        auto* typeBox = dialog->findChild<QComboBox*>(QStringLiteral("imageType"));
        typeBox->setCurrentIndex(typeBox->findData(type));
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("imageNotes"))->setPlainText(notes);
        dialog->findChild<QPushButton*>(QStringLiteral("save"))->click();
        const bool closed = waitGone(QStringLiteral("imageDetailsDialog"));
        runEventTurns();  // the flow goes on once the dialog has finished
        return closed;
    }

    // Clears the message on screen and any waiting after it.
    void dismissSnackbars() {
        SnackbarHost* host = SnackbarHost::of(&app.window());
        while (host && !host->currentText().isEmpty()) {
            host->hideCurrent();
        }
    }

    QDialog* shownDialog(const QString& objectName) { return shown<QDialog>(objectName); }

    QString pageTitle() {
        auto* title = app.router().currentPage()->findChild<QLabel*>(QStringLiteral("appBarTitle"));
        return title ? title->text() : QString();
    }

    // Answers the next pick from the gallery with the file, and starts the add flow with the button.
    bool addThroughGallery(const QString& addButton, const QString& picked) {
        picker.answers.enqueue(picked);
        return click(addButton) && chooseSheetEntry(QStringLiteral("chooseFromGallery"));
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakeClock clock;
    FakeImagePicker picker;
    std::int64_t customerId = 0;
    std::int64_t profileId = 0;
    std::int64_t orderId = 0;
};
