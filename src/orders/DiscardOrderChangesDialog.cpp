/*
 * Asks whether to leave an order with unsaved changes and hands the answer back as a bool. ask
 * opens the dialog through openModal and suspends until it closes; the buttons reach accept or
 * reject through their roles in the button box, and ask turns the result code into the answer.
 */
#include "orders/DiscardOrderChangesDialog.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/ModalDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DiscardOrderChangesDialog::DiscardOrderChangesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("discardOrderChangesDialog"));
    // The dialog frees itself once closed, which is why ask creates it with new and never deletes
    // it. Nothing may use the dialog after its result has come back.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(pickText(parent, QStringLiteral("Discard changes?"), QStringLiteral("Buang perubahan?")));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(windowTitle(), this);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    layout->addWidget(title);
    auto* message = new QLabel(
        pickText(
            parent, QStringLiteral("You have unsaved changes. If you leave now, they will be lost."),
            QStringLiteral("Ada perubahan belum disimpan. Jika keluar sekarang, perubahan akan hilang.")),
        this);
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* buttons = new QDialogButtonBox(this);
    // The role decides the outcome: RejectRole ends in reject, so keeping the edits gives the same
    // result as pressing Escape.
    auto* keep =
        buttons->addButton(pickText(parent, QStringLiteral("Keep editing"), QStringLiteral("Teruskan edit")),
                           QDialogButtonBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepEditing"));
    auto* discard = buttons->addButton(pickText(parent, QStringLiteral("Discard"), QStringLiteral("Buang")),
                                       QDialogButtonBox::AcceptRole);
    discard->setObjectName(QStringLiteral("discardChanges"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QCoro::Task<bool> DiscardOrderChangesDialog::ask(QWidget* host) {
    // Only the discard button yields true. Every other way of closing gives false, so a caller
    // that leaves on true keeps the user's edits when the dialog is merely dismissed.
    co_return co_await openModal(new DiscardOrderChangesDialog(host)) == QDialog::Accepted;
}
