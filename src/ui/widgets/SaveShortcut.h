#pragma once

class QAbstractButton;

// Ctrl+S presses the form's save button, like a click, while the button is shown and enabled.
void addSaveShortcut(QAbstractButton* save);
