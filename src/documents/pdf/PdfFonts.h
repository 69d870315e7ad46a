#pragma once

#include <QFont>

// The one font family of every PDF the program writes: Liberation Sans, bundled with the program so
// documents lay out the same on every machine (its widths match Helvetica's).
QFont pdfFont(double pointSize, bool bold = false);
