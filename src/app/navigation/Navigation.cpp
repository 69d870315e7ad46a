/*
 * Offers small navigation helpers that a widget can call without knowing where it sits: they look
 * up the router or the enclosing dialog from it and do nothing when there is none.
 */
#include "app/navigation/Navigation.h"

#include "platform/Router.h"
#include "platform/TaskRunner.h"

#include <QDialog>

namespace {

// The search starts at the widget itself, so a dialog can be passed directly.
QDialog* dialogOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            return dialog;
        }
    }
    return nullptr;
}

// Takes the location and extra by value because the coroutine can outlive the caller's references.
// The result of the push is dropped.
QCoro::Task<> pushAndWait(Router* router, QString location, QVariant extra) {
    co_await router->push(location, extra);
}

}  // namespace

void pushLocation(const QWidget* context, const QString& location, const QVariant& extra) {
    if (Router* router = Router::of(context)) {
        startTask(pushAndWait(router, location, extra));
    }
}

void goHome(const QWidget* context) {
    if (Router* router = Router::of(context)) {
        router->go(QStringLiteral("/"));
    }
}

void closeDialog(QWidget* dialogContext) {
    if (QDialog* dialog = dialogOf(dialogContext)) {
        dialog->reject();
    }
}

void popDialogTrue(QWidget* dialogContext) {
    if (QDialog* dialog = dialogOf(dialogContext)) {
        dialog->accept();
    }
}

// A dialog's result code has no separate "no answer": false and a plain close both mean rejected.
void popDialogFalse(QWidget* dialogContext) { closeDialog(dialogContext); }
