#pragma once

class QDialog;

// Places a sheet along the bottom edge of its parent's window, full width. `heightShare` is the
// share of the window's height it takes; 0 takes the sheet's own preferred height.
void placeAsBottomSheet(QDialog& sheet, double heightShare = 0);
