/*
 * Makes the button pair and connects the clicked signals directly instead of the box's accepted
 * and rejected, so a press on the confirming button can be ignored.
 */
#include "customers/measurements/CancelConfirmButtons.h"

#include "ui/navigation/Navigation.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* cancelConfirmButtons(QDialog* dialog, const QString& confirmText,
                                       std::function<bool()> canConfirm) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    QPushButton* confirm = buttons->addButton(confirmText, QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("confirm"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { closeDialog(dialog); });
    // canConfirm moves into the handler and is asked anew at each click, so whatever it refers to
    // must live as long as the dialog.
    QObject::connect(confirm, &QPushButton::clicked, dialog, [dialog, canConfirm = std::move(canConfirm)] {
        if (canConfirm()) {
            dialog->accept();
        }
    });
    return buttons;
}
