/*
 * Builds the button row of a dialog that owns it. Cancel is already wired to reject, while Save
 * comes back unconnected and does nothing until the caller connects it.
 */
#include "orders/images/CancelSaveButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

CancelSaveButtons cancelSaveButtons(QDialog* dialog) {
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* cancel = box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    QPushButton* save = box->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("save"));
    save->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {box, save};
}
