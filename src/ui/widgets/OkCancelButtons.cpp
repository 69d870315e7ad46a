/*
 * Makes the button box a child of the dialog and ties its two signals to accept and reject, so the
 * dialog's result follows the button pressed.
 */
#include "ui/widgets/OkCancelButtons.h"

#include "ui/l10n/AppLocalizations.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* makeOkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(pickText(dialog, QStringLiteral("Cancel"), QStringLiteral("Batal")));
    for (QPushButton* button : {buttons->button(QDialogButtonBox::Ok), cancel}) {
        // An empty icon replaces the one that the style may give a standard button.
        button->setIcon({});
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
