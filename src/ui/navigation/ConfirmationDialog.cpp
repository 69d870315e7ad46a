/*
 * Builds a modal question whose answer is given by how it closes: cancelling goes through
 * closeDialog, confirming through popDialogTrue. An optional action runs between the confirming
 * click and the close, and an exception from it keeps the dialog open. Warnings go into an inner
 * layout, so they land between the message and the buttons.
 */
#include "ui/navigation/ConfirmationDialog.h"

#include "platform/UnhandledErrors.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/Navigation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmationDialog::ConfirmationDialog(const QString& title, const QString& message,
                                       const QString& confirmText, QWidget* parent,
                                       const QString& cancelText)
    : QDialog(parent), texts_(new QVBoxLayout) {
    setObjectName(QStringLiteral("confirmationDialog"));
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(420);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("confirmTitle"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("confirmMessage"));
    text->setWordWrap(true);
    texts_->addWidget(text);
    texts_->setSpacing(12);
    // Hands the layout, created without a parent, over to the dialog's main layout.
    layout->addLayout(texts_);

    auto* buttons = new QDialogButtonBox(this);
    // An empty cancelText selects the localized default, so a caller cannot ask for a blank
    // button.
    cancel_ = buttons->addButton(
        cancelText.isEmpty() ? pickText(parent, QStringLiteral("Cancel"), QStringLiteral("Batal"))
                             : cancelText,
        QDialogButtonBox::RejectRole);
    cancel_->setObjectName(QStringLiteral("confirmCancel"));
    auto* accept = buttons->addButton(confirmText, QDialogButtonBox::AcceptRole);
    accept->setObjectName(QStringLiteral("confirmAccept"));
    // Enter never confirms an irreversible action.
    cancel_->setDefault(true);
    // An auto-default button becomes the default when it gets the focus; with this off, Enter does
    // not confirm even after tabbing here.
    accept->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] { closeDialog(this); });
    connect(accept, &QPushButton::clicked, this, &ConfirmationDialog::confirm);
    layout->addWidget(buttons);
}

void ConfirmationDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The button box puts the confirming button first in the tab order, where Space would press it.
    cancel_->setFocus(Qt::OtherFocusReason);
}

// Each call appends another line below the earlier ones, so several warnings appear in the order
// they were added.
void ConfirmationDialog::addWarning(const QString& text) {
    auto* warning = new QLabel(text, this);
    warning->setObjectName(QStringLiteral("confirmWarning"));
    warning->setWordWrap(true);
    warning->setProperty("role", QStringLiteral("error"));
    QFont font = warning->font();
    font.setWeight(QFont::DemiBold);
    warning->setFont(font);
    texts_->addWidget(warning);
}

// Replaces any earlier action; an empty function means confirming just closes the dialog.
void ConfirmationDialog::setConfirmAction(std::function<void()> action) {
    confirmAction_ = std::move(action);
}

void ConfirmationDialog::confirm() {
    if (confirmAction_) {
        try {
            confirmAction_();
        } catch (...) {
            // Caught here so that the exception does not travel through Qt's signal delivery. The
            // action is kept, so another click on the confirming button runs it again, and it
            // should tolerate being repeated after a partial failure.
            reportUnhandledError(std::current_exception(), UnhandledErrorSource::eventHandler);
            return;
        }
    }
    popDialogTrue(this);
}
