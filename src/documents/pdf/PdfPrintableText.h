#pragma once

#include <QString>

// The text as the PDF fonts can print it, with no empty box and nothing invisible left in the text a
// reader copies: a pictograph (an emoji) is printed when a bundled font draws it and the writer can
// name it in that text (scissors, a heart, a star), else it is left out with the space it leaves;
// what only colours, frames or joins emoji in colour fonts (skin tones, presentation selectors, the
// keycap frame, subdivision tags, the joiner between emoji) is always left out. Every other
// character is kept, letters of any script among them.
QString pdfPrintableText(const QString& text);
