/*
 * Small helpers that let a widget navigate or close its dialog without knowing the router or the
 * dialog. Each does nothing when no router or dialog is found.
 */
#include "ui/navigation/Navigation.h"

#include "platform/Router.h"
#include "platform/TaskRunner.h"

#include <QDialog>

namespace {

// Starts at the widget itself, so a dialog may be passed directly; of nested dialogs the innermost
// is found.
QDialog* dialogOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            return dialog;
        }
    }
    return nullptr;
}

}  // namespace

void pushLocation(const QWidget* context, const QString& location, const QVariant& extra) {
    if (Router* router = Router::of(context)) {
        startTask(router->push(location, extra));
    }
}

void goLocation(const QWidget* context, const QString& location) {
    if (Router* router = Router::of(context)) {
        router->go(location);
    }
}

void goHome(const QWidget* context) { goLocation(context, QStringLiteral("/")); }

void closeDialog(QWidget* dialogContext) {
    if (QDialog* dialog = dialogOf(dialogContext)) {
        dialog->reject();
    }
}

void popDialogTrue(QWidget* dialogContext) {
    if (QDialog* dialog = dialogOf(dialogContext)) {
        // Accepted is the one result for which askModal reads an answer.
        dialog->accept();
    }
}
