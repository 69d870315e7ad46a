/*
 * Shows a spinner until the stored details have been looked up, then the fields; a save checks
 * them, resolves the account's e-mail and leaves storing and sending to storeAndSendPayoutDetails.
 * Loading and saving are coroutines that may still be waiting when the widget is destroyed, so
 * both hold a QPointer to it and test that after each co_await before touching a member. `saving_`
 * keeps a second save from starting while one runs.
 */
#include "directory/referral/PayoutDetailsForm.h"

#include "directory/LinkedAccount.h"
#include "directory/referral/PayoutDetailsStore.h"
#include "directory/referral/PayoutSave.h"
#include "directory/referral/ReferralApiClient.h"
#include "directory/referral/ReferralEmail.h"
#include "directory/referral/ReferralStyle.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/FilledButton.h"
#include "ui/widgets/BusySpinner.h"
#include "ui/widgets/ButtonBusyIcon.h"
#include "ui/widgets/SaveShortcut.h"
#include "ui/widgets/SnackbarHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

PayoutDetailsForm::PayoutDetailsForm(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), scope_(scope), loading_(new QWidget(this)), form_(new QWidget(this)) {
    setObjectName(QStringLiteral("payoutDetailsForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* title = new QLabel(QStringLiteral("Butiran Bayaran Komisen"), this);
    title->setFont(referralStyle::smallTitle(font()));
    column->addWidget(title);
    column->addSpacing(4);
    auto* explanation = new QLabel(
        QStringLiteral("Maklumat ini digunakan untuk pembayaran komisen (nama, bank, nombor akaun)."), this);
    explanation->setWordWrap(true);
    explanation->setFont(referralStyle::small(font()));
    referralStyle::colour(explanation, AppTheme::current().onSurfaceVariant);
    column->addWidget(explanation);
    column->addSpacing(12);

    auto* loadingRow = new QHBoxLayout(loading_);
    loadingRow->setContentsMargins(0, 8, 0, 8);
    loadingRow->addWidget(new BusySpinner(18, 2, loading_));
    loadingRow->addStretch();
    column->addWidget(loading_);

    auto* fields = new QVBoxLayout(form_);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(8);
    // The fields appear in the order of these calls, since addField appends to the layout of
    // `form_`, which has to be set by now.
    fullName_ =
        addField("payoutFullName", QStringLiteral("Nama penuh"), QStringLiteral("Nama penuh diperlukan"));
    bank_ = addField("payoutBank", QStringLiteral("Bank"), QStringLiteral("Bank diperlukan"));
    accountNumber_ = addField("payoutAccountNumber", QStringLiteral("Nombor akaun"),
                              QStringLiteral("Nombor akaun diperlukan"));
    accountNumber_.edit->setInputMethodHints(Qt::ImhDigitsOnly);
    fields->addSpacing(4);
    save_ = new FilledButton(QStringLiteral("Simpan butiran"), QStringLiteral("save"), form_);
    save_->setObjectName(QStringLiteral("savePayoutDetails"));
    busyIcon_ = new ButtonBusyIcon(save_, 14, 2);
    fields->addWidget(save_);
    connect(save_, &QPushButton::clicked, this, [this] { startTask(savePayoutDetails()); });
    addSaveShortcut(save_);
    // Enter in the last field saves, as the button does; in the others it moves on.
    connect(fullName_.edit, &QLineEdit::returnPressed, bank_.edit, qOverload<>(&QWidget::setFocus));
    connect(bank_.edit, &QLineEdit::returnPressed, accountNumber_.edit, qOverload<>(&QWidget::setFocus));
    // click() does nothing on a disabled button, so Enter cannot start another save while one is
    // running.
    connect(accountNumber_.edit, &QLineEdit::returnPressed, save_, &QPushButton::click);
    column->addWidget(form_);
    // Hidden until loadPayoutForm ends, so stored details cannot overwrite something the user has
    // begun to type.
    form_->hide();

    // Comes last because the coroutine uses the fields, `loading_` and `form_`, which must all
    // exist by then.
    startTask(loadPayoutForm());
}

// Builds a caption, an edit and a hidden error label as one group. The error label gets the edit's
// object name plus "Error", for example "payoutBankError". The cast relies on the constructor
// having given `form_` a QVBoxLayout.
PayoutDetailsForm::Field PayoutDetailsForm::addField(const char* objectName, const QString& label,
                                                     const QString& requiredMessage) {
    auto* fields = static_cast<QVBoxLayout*>(form_->layout());
    auto* caption = new QLabel(label, form_);
    auto* edit = new QLineEdit(form_);
    edit->setObjectName(QString::fromLatin1(objectName));
    // With a buddy set, a mnemonic in the caption would move the focus to the edit.
    caption->setBuddy(edit);
    auto* error = new QLabel(requiredMessage, form_);
    error->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Error"));
    error->setFont(referralStyle::small(font()));
    referralStyle::colour(error, AppTheme::current().error);
    error->hide();
    auto* group = new QVBoxLayout;
    group->setSpacing(2);
    group->addWidget(caption);
    group->addWidget(edit);
    group->addWidget(error);
    fields->addLayout(group);
    return {edit, error};
}

// Fills in the details that belong to the current e-mail. With no e-mail, or nothing stored for
// it, the fields stay blank, but the form is shown all the same so that details can be entered.
QCoro::Task<> PayoutDetailsForm::loadPayoutForm() {
    // Becomes null when the widget is destroyed, which a plain `this` could not tell after the
    // wait.
    QPointer<PayoutDetailsForm> self(this);
    const std::optional<QString> email = co_await resolveReferralEmail(scope_.read(linkedAccountProvider));
    if (!self) {
        co_return;
    }
    if (email) {
        if (const auto details = scope_.read(payoutDetailsStoreProvider).loadFor(*email)) {
            fullName_.edit->setText(details->fullName);
            bank_.edit->setText(details->bank);
            accountNumber_.edit->setText(details->accountNumber);
        }
    }
    loading_->hide();
    form_->show();
}

// Goes through all three fields without stopping at the first blank one, so every missing field is
// marked at once. A field filled since the last try loses its message here. With only the bank
// left as spaces, just the bank's message shows and the result is false.
bool PayoutDetailsForm::validate() {
    bool valid = true;
    for (const Field& field : {fullName_, bank_, accountNumber_}) {
        const bool blank = field.edit->text().trimmed().isEmpty();
        field.error->setVisible(blank);
        valid = valid && !blank;
    }
    return valid;
}

// Keeps the flag, the button and the busy icon in step; change `saving_` only through here.
void PayoutDetailsForm::setSaving(bool saving) {
    saving_ = saving;
    save_->setEnabled(!saving);
    save_->setText(saving ? QStringLiteral("Saving...") : QStringLiteral("Simpan butiran"));
    if (saving) {
        busyIcon_->start();
    } else {
        busyIcon_->stop();
    }
}

QCoro::Task<> PayoutDetailsForm::savePayoutDetails() {
    // `saving_` is tested first, so a call during a running save leaves the error messages as they
    // are.
    if (saving_ || !validate()) {
        co_return;
    }
    QPointer<PayoutDetailsForm> self(this);
    // Set before the first co_await, since the event loop can deliver another save request during
    // the wait.
    setSaving(true);
    // Asked anew on every save, so details typed after a relink go to the account linked now.
    const std::optional<QString> email = co_await resolveReferralEmail(scope_.read(linkedAccountProvider));
    if (!self) {
        co_return;
    }
    if (!email) {
        // Every way out with the widget still alive has to undo setSaving(true), or the button
        // stays disabled.
        setSaving(false);
        showSnackbar(this, QStringLiteral("Cannot save payout details without a linked email."));
        co_return;
    }
    const PayoutDetails details{fullName_.edit->text().trimmed(), bank_.edit->text().trimmed(),
                                accountNumber_.edit->text().trimmed()};
    // The returned text covers success and failure alike, so no error handling is needed around
    // this call.
    const QString outcome = co_await storeAndSendPayoutDetails(
        scope_.read(payoutDetailsStoreProvider), scope_.read(referralApiClientProvider), details, *email);
    if (!self) {
        co_return;
    }
    setSaving(false);
    showSnackbar(this, outcome);
}
