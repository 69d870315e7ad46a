#pragma once

#include "ui/theme/FilledButton.h"

class QWidget;

// The Save button of every editor, alike everywhere: filled, with its icon, "Saving..." while a save
// runs, and Ctrl+S while the editor is shown and the button enabled.
class SaveButton : public FilledButton {
    Q_OBJECT
public:
    explicit SaveButton(QWidget* parent);

    // Shows "Saving..." and disables the button while saving.
    void setSaving(bool saving);
};

// The editor's content above a bar that holds its Save button at the right, so the button never
// covers a field.
QWidget* withSaveBar(QWidget* content, SaveButton* save, QWidget* parent);
