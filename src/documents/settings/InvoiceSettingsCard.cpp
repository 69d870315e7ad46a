/*
 * Edits the invoice settings as a draft beside the stored ones. follow() keeps watched_ at the
 * stored state and refills the form only while dirty_ is false; submitInvoiceSettingsForm() builds
 * new settings from watched_ plus the form and stores them. The due date switch skips the draft
 * and is stored at once. Picked pictures are written to disk on a worker before the save, so the
 * QR handling has to delete files that no stored settings end up using.
 */
#include "documents/settings/InvoiceSettingsCard.h"

#include "documents/settings/BankPaymentQr.h"
#include "documents/settings/BusinessLogo.h"
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "documents/settings/InvoiceSettingsReminder.h"
#include "documents/settings/InvoiceSettingsTexts.h"
#include "documents/settings/StoredImageField.h"
#include "documents/settings/StoredImageFiles.h"
#include "platform/TaskRunner.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/WorkerTask.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/CardHeading.h"
#include "ui/theme/Divider.h"
#include "ui/theme/FilledButton.h"
#include "ui/widgets/ImagePicker.h"
#include "ui/widgets/SaveShortcut.h"
#include "ui/widgets/SnackbarHost.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

QLabel* boldHeading(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    QFont font = heading->font();
    font.setWeight(QFont::Bold);
    heading->setFont(font);
    return heading;
}

// Returns only the checkbox, which is what callers connect and set; the stretch of 1 gives the
// texts all the width the box leaves.
QCheckBox* addSwitchRow(QBoxLayout* layout, const char* objectName, const QString& title,
                        const QString& subtitle, QWidget* parent) {
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new QLabel(title, parent));
    auto* caption = new QLabel(subtitle, parent);
    caption->setWordWrap(true);
    caption->setProperty("role", QStringLiteral("caption"));
    texts->addWidget(caption);
    auto* toggle = new QCheckBox(parent);
    toggle->setObjectName(QString::fromLatin1(objectName));
    auto* row = new QHBoxLayout;
    row->addLayout(texts, 1);
    row->addWidget(toggle);
    layout->addLayout(row);
    return toggle;
}

// Decoding, cutting and encoding a picked picture take long for a large photo: they run on a worker.
// Returns the stored file's path, or throws what the store threw.
QCoro::Task<QString> storedOnWorker(QString (*store)(const QString&), QString pickedPath) {
    // The result sits in shared storage because the worker's function and this coroutine both hold
    // it. The path is captured by value for the same reason: the function does not depend on this
    // frame.
    auto stored = std::make_shared<QString>();
    std::function<void()> work = [store, stored, pickedPath] { *stored = store(pickedPath); };
    co_await runOnWorker(std::move(work));
    co_return *stored;
}

// A save that fails leaves the form as it is; the error goes to the error capture.
bool storeSettings(ProviderScope& scope, const InvoiceSettings& settings) {
    try {
        scope.read(invoiceSettingsProvider).updateInvoiceSettings(settings);
        return true;
    } catch (...) {
        // Catching everything here lets callers treat a failed store as a plain false and keep
        // their state.
        reportUnhandledError(std::current_exception(), UnhandledErrorSource::eventHandler);
        return false;
    }
}

}  // namespace

// buildForm() runs first because the connections need its widgets, and listen() comes last because
// follow() writes to them.
InvoiceSettingsCard::InvoiceSettingsCard(ProviderScope& scope, QWidget* parent)
    : Card(parent), scope_(scope), texts_(new InvoiceSettingsTexts(this)) {
    buildForm();
    connect(texts_, &InvoiceSettingsTexts::edited, this, &InvoiceSettingsCard::markDirty);
    connect(logo_, &StoredImageField::pickRequested, this, [this] { startTask(pickBusinessLogo()); });
    connect(logo_, &StoredImageField::removeRequested, this, [this] {
        // The file stays: documents made from the stored settings may still print it.
        logoPath_.clear();
        logo_->showImage(logoPath_);
        markDirty();
    });
    connect(qr_, &StoredImageField::pickRequested, this, [this] { startTask(pickBankPaymentQr()); });
    connect(qr_, &StoredImageField::removeRequested, this, &InvoiceSettingsCard::removePaymentQr);
    // clicked is emitted for the user's clicks but not for setChecked(). follow() and fillForm()
    // can therefore set the switches without storing anything or marking the form as edited.
    connect(showDueDate_, &QCheckBox::clicked, this, &InvoiceSettingsCard::toggleShowDueDate);
    connect(watermark_, &QCheckBox::clicked, this, &InvoiceSettingsCard::markDirty);
    scope.listen(invoiceSettingsProvider, this,
                 std::function<void(InvoiceSettingsNotifier&)>(
                     [this](InvoiceSettingsNotifier& notifier) { follow(notifier.state()); }));
}

void InvoiceSettingsCard::buildForm() {
    const auto text = [this](const char* english, const char* malay) {
        return pickText(parentWidget(), QString::fromUtf8(english), QString::fromUtf8(malay));
    };
    const QColor dividerColour = AppTheme::current().surfaceVariant;
    QVBoxLayout* form = column();
    form->addWidget(new CardHeading(QStringLiteral("receipt_long"),
                                    text("Business details", "Maklumat perniagaan"),
                                    AppTheme::current().onSurface, this));
    form->addWidget(boldHeading(QStringLiteral("Branding"), this));
    logo_ = makeBusinessLogoField(this);
    form->addWidget(logo_);
    form->addWidget(makeDivider(this, dividerColour));
    // Text fields are registered in texts_ with the settings member they stand for. The logo, the
    // QR and the switches are not, so fillForm() and submitInvoiceSettingsForm() handle those one
    // by one; a new field of that kind needs a line in both.
    texts_->addLine(form, &InvoiceSettings::businessName, "businessName",
                    text("Business name", "Nama perniagaan"));
    texts_->addLine(form, &InvoiceSettings::businessEmail, "businessEmail",
                    text("Business email (optional)", "Emel perniagaan (optional)"));
    texts_->addLine(form, &InvoiceSettings::businessPhone, "businessPhone",
                    text("Business phone (optional)", "Telefon perniagaan (optional)"));
    texts_->addBlock(form, &InvoiceSettings::businessAddress, "businessAddress",
                     text("Business address", "Alamat perniagaan"));

    form->addWidget(boldHeading(text("Bank account", "Akaun bank"), this));
    texts_->addLine(form, &InvoiceSettings::bankAccountName, "bankAccountName",
                    text("Account holder name", "Nama pemegang akaun"));
    texts_->addLine(form, &InvoiceSettings::bankName, "bankName",
                    text("Bank name (optional)", "Nama bank (optional)"));
    texts_->addLine(form, &InvoiceSettings::bankAccountNumber, "bankAccountNumber",
                    text("Account number", "Nombor akaun"));
    form->addWidget(boldHeading(text("Bank payment QR", "QR bayaran bank"), this));
    qr_ = makePaymentQrField(this);
    form->addWidget(qr_);
    texts_->addBlock(form, &InvoiceSettings::bankNotes, "bankNotes",
                     text("Payment notes (optional)", "Nota bayaran (optional)"));

    form->addWidget(makeDivider(this, dividerColour));
    form->addWidget(boldHeading(text("Terms & Conditions", "Terma & Syarat"), this));
    texts_->addBlock(form, &InvoiceSettings::termsAndConditions, "termsAndConditions", QString(),
                     text("Enter any terms or conditions you want to show on invoices.",
                          "Masukkan terma atau syarat yang anda mahu papar pada invois."));
    showDueDate_ = addSwitchRow(form, "showDueDate", QStringLiteral("Show due date on invoice"),
                                QStringLiteral("Include the order due date in generated invoices"), this);
    watermark_ = addSwitchRow(
        form, "includeWatermark", QStringLiteral("Show Tavrosel watermark"),
        QStringLiteral("Enabled by default. Turn off to hide Tavrosel branding on invoices/quotations."),
        this);

    save_ = new FilledButton(text("Save", "Simpan"), QStringLiteral("save"), this);
    save_->setObjectName(QStringLiteral("saveInvoiceSettings"));
    connect(save_, &QPushButton::clicked, this, &InvoiceSettingsCard::submitInvoiceSettingsForm);
    addSaveShortcut(save_);
    form->addWidget(save_, 0, Qt::AlignRight);
}

// The due date switch is updated even while there are unsaved edits, as it is not part of the
// draft.
void InvoiceSettingsCard::follow(const InvoiceSettings& settings) {
    watched_ = settings;
    showDueDate_->setChecked(settings.showDueDate);
    // Unsaved edits stay on screen until they are saved.
    if (!dirty_) {
        fillForm();
    }
}

void InvoiceSettingsCard::fillForm() {
    texts_->fill(watched_);
    // Paths are trimmed here, and the later comparisons trim the stored path too, so stray blanks
    // do not make the same file look like a different one.
    logoPath_ = watched_.businessLogoPath.trimmed();
    qrPath_ = watched_.bankPaymentQrPath.trimmed();
    qrError_.clear();
    watermark_->setChecked(watched_.includeWatermark);
    logo_->showImage(logoPath_);
    showQr();
}

void InvoiceSettingsCard::markDirty() {
    dirty_ = true;
}

// The busy mark is set before both fields are asked, so Save comes back only when neither is
// storing: a finished QR leaves it disabled while the logo is still in work.
void InvoiceSettingsCard::setStoring(StoredImageField* field, bool storing) {
    field->setBusy(storing);
    // A save now would keep the picture the form showed before.
    save_->setEnabled(!logo_->isBusy() && !qr_->isBusy());
}

void InvoiceSettingsCard::showQr() {
    qr_->showImage(qrPath_, qrError_);
}

// Deletes the previous file only if it was picked since the last save. With A stored, picking B
// keeps A; picking C then deletes B and still keeps A, because the stored settings point to it
// until the next save.
void InvoiceSettingsCard::replaceQr(const QString& path) {
    if (qrPath_ != watched_.bankPaymentQrPath.trimmed()) {
        deleteStoredImageFile(qrPath_);
    }
    qrPath_ = path;
}

void InvoiceSettingsCard::submitInvoiceSettingsForm() {
    // An error from the last pick blocks saving until another pick succeeds, the QR is removed or
    // the form is refilled.
    if (!qrError_.trimmed().isEmpty()) {
        showSnackbar(this, pickText(this, QStringLiteral("Fix the bank payment QR error before saving."),
                                    QStringLiteral("Selesaikan ralat QR bayaran bank sebelum simpan.")));
        return;
    }
    // Starting from watched_ carries over what the form does not set here, such as showDueDate.
    InvoiceSettings next = texts_->trimmedInto(watched_);
    next.businessLogoPath = logoPath_;
    next.bankPaymentQrPath = qrPath_;
    next.includeWatermark = watermark_->isChecked();
    // Copied before storing, because the store can bring a notification in which follow()
    // overwrites watched_ with the new settings.
    const QString replacedQr = watched_.bankPaymentQrPath;
    // On failure dirty_ stays set and the old QR file stays on disk, so the user can try again.
    if (!storeSettings(scope_, next)) {
        return;
    }
    dirty_ = false;
    qrError_.clear();
    showQr();
    // The old file goes only after the new settings are stored; the other order could leave stored
    // settings pointing to a deleted file. An unchanged path is left alone.
    if (replacedQr.trimmed() != next.bankPaymentQrPath) {
        deleteStoredImageFile(replacedQr);
    }
    // Missing details do not prevent the save; they only change the message shown after it.
    const bool complete =
        !next.businessName.isEmpty() && !next.bankAccountName.isEmpty() && !next.bankAccountNumber.isEmpty();
    showSnackbar(
        this,
        complete
            ? pickText(this, QStringLiteral("Invoice settings saved. New invoices will use these details."),
                       QStringLiteral("Tetapan invois disimpan. Invois baharu akan guna maklumat ini."))
            : invoiceSettingsRequiredText(this));
}

// Builds on watched_ and not on the form, so flipping this switch does not store half-finished
// edits from the other fields.
void InvoiceSettingsCard::toggleShowDueDate(bool value) {
    InvoiceSettings next = watched_;
    next.showDueDate = value;
    if (!storeSettings(scope_, next)) {
        // The switch shows what is stored.
        showDueDate_->setChecked(watched_.showDueDate);
    }
}

QCoro::Task<> InvoiceSettingsCard::pickBankPaymentQr() {
    // The card can be destroyed during either wait. The guarded pointer turns null then, and it
    // has to be checked after each co_await before a member is touched.
    const QPointer<InvoiceSettingsCard> self(this);
    std::optional<QString> stored;
    bool noQrFound = false;
    try {
        const std::optional<QString> picked = co_await imagePicker().pickImage(this, ImageSource::gallery);
        if (!picked || !self) {
            co_return;
        }
        // Set only once a picture was chosen, so cancelling the picker leaves the form and the
        // Save button as they were.
        setStoring(qr_, true);
        auto storing = storedOnWorker(storeBankPaymentQr, *picked);
        stored = co_await std::move(storing);
    } catch (const QrNotFoundException&) {
        noQrFound = true;
    } catch (const std::exception&) {
        // Told below like every failure but a picture without a QR code.
    }
    if (!self) {
        // Nobody is left to record it.
        deleteStoredImageFile(stored.value_or(QString()));
        co_return;
    }
    setStoring(qr_, false);
    // Only success changes the path and marks the form as edited. After a failure qrPath_ keeps
    // the earlier picture and qrError_ tells the user why the new one was not taken.
    if (stored) {
        replaceQr(*stored);
        qrError_.clear();
        markDirty();
    } else if (noQrFound) {
        qrError_ = pickText(
            this,
            QStringLiteral("We couldn't decode a QR from that image. Please choose a clearer QR image."),
            QStringLiteral("QR tidak dapat dikesan daripada imej ini. Sila pilih imej QR yang lebih jelas."));
    } else {
        qrError_ = pickText(this, QStringLiteral("Couldn't process bank payment QR right now."),
                            QStringLiteral("QR bayaran bank tidak dapat diproses sekarang."));
    }
    showQr();
}

void InvoiceSettingsCard::removePaymentQr() {
    // An empty path means no QR. A file picked since the last save is deleted now, a stored one
    // only when the form is saved.
    replaceQr(QString());
    qrError_.clear();
    markDirty();
    showQr();
}

// Runs like pickBankPaymentQr(), but a failure is told in a snackbar and does not block saving,
// and the logo shown before is kept. The file of a replaced logo is not deleted here.
QCoro::Task<> InvoiceSettingsCard::pickBusinessLogo() {
    const QPointer<InvoiceSettingsCard> self(this);
    std::optional<QString> stored;
    bool failed = false;
    try {
        const std::optional<QString> picked = co_await imagePicker().pickImage(this, ImageSource::gallery);
        if (!picked || !self) {
            co_return;
        }
        setStoring(logo_, true);
        auto storing = storedOnWorker(storeBusinessLogo, *picked);
        stored = co_await std::move(storing);
    } catch (const std::exception&) {
        failed = true;
    }
    if (!self) {
        // Nobody is left to record it.
        deleteStoredImageFile(stored.value_or(QString()));
        co_return;
    }
    setStoring(logo_, false);
    if (failed) {
        showSnackbar(this, QStringLiteral("Could not select logo right now."));
        co_return;
    }
    // A value is certain at this point: a cancelled pick has returned above, and a store that
    // threw has set `failed`.
    logoPath_ = *stored;
    logo_->showImage(logoPath_);
    markDirty();
}
