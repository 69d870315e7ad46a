#pragma once

class QWidget;

// Goes to the home dashboard, replacing the page stack.
void goHome(const QWidget* context);
// Closes the dialog or sheet that holds the widget without an answer (the Cancel of many dialogs).
void closeDialog(QWidget* dialogContext);
// Close the dialog that holds the widget with the answer true or false.
void popDialogTrue(QWidget* dialogContext);
void popDialogFalse(QWidget* dialogContext);
