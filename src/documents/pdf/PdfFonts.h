#pragma once

#include <QFont>

// The fonts of every PDF the program writes, bundled with the program so documents lay out the same on
// every machine: Liberation Sans (its widths match Helvetica's), and Symbola for the emoji and
// pictographs people type into names and items, drawn in black like the text.
QFont pdfFont(double pointSize, bool bold = false);

// Whether one of those fonts has a glyph for the character; anything else would be drawn with
// whatever font the computer has, or as an empty box.
bool pdfFontsDraw(char32_t character);
