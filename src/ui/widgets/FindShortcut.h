#pragma once

class QLineEdit;

// Ctrl+F puts the keyboard in the list's search field, its text selected, while the field is shown.
void addFindShortcut(QLineEdit* search);
