#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;

// The "Cancel" and "Save" buttons of the image dialogs (object names "cancel" and "save"). Cancel
// closes the dialog without an answer; Save is the default button, and what it does is the caller's.
struct CancelSaveButtons {
    QDialogButtonBox* box;
    QPushButton* save;
};
CancelSaveButtons cancelSaveButtons(QDialog* dialog);
