/*
 * Leaves showing the dialog to its router; without one the dialog is scheduled for deletion, so a
 * caller that still needs it should hold a QPointer.
 */
#include "ui/navigation/ModalDialog.h"

#include "platform/Router.h"

#include <QDialog>

QCoro::Task<int> openModal(QDialog* dialog) {
    Router* router = Router::of(dialog);
    if (!router) {
        dialog->deleteLater();
        co_return QDialog::Rejected;
    }
    co_return co_await router->openOverlay(dialog);
}
