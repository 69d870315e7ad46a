#pragma once

class QDialog;
class QDialogButtonBox;

// OK and Cancel ("Batal") of a picker dialog, accepting and rejecting it: plain text buttons, without
// the toolkit's icons that no other button of the program shows.
QDialogButtonBox* makeOkCancelButtons(QDialog* dialog);
