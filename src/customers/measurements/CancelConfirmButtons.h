#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;
class QString;

// The "Cancel" and confirming buttons of a small form dialog (object names "cancel" and "confirm"):
// Cancel closes the dialog without an answer; the confirming button accepts it only while canConfirm
// holds, so a blank entry keeps the dialog open.
QDialogButtonBox* cancelConfirmButtons(QDialog* dialog, const QString& confirmText,
                                       std::function<bool()> canConfirm);
