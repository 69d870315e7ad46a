#pragma once

#include <QString>

// Buttons, check boxes, group titles and menu entries read "&" as the mark of a keyboard shortcut and
// hide it; doubled, it shows as itself. Every such text that may hold "&" (a fixed text like "Postur &
// fit", or anything the user typed) goes through this.
QString escapeMnemonics(const QString& text);
