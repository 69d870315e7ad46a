#pragma once

class QString;
class QVariant;
class QWidget;

// Stacks the location's page without waiting for its result; a failure to build the page goes to
// the error capture.
void pushLocation(const QWidget* context, const QString& location, const QVariant& extra);
// Goes to the location, replacing the page stack; nothing happens outside a router.
void goLocation(const QWidget* context, const QString& location);
// Goes to the home dashboard, replacing the page stack.
void goHome(const QWidget* context);
// Closes the dialog or sheet that holds the widget without an answer (the Cancel of many dialogs).
void closeDialog(QWidget* dialogContext);
// Closes the dialog that holds the widget with the answer true.
void popDialogTrue(QWidget* dialogContext);
