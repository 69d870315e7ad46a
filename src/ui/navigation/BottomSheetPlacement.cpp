/*
 * Computes a sheet's geometry in screen coordinates; without a parent window it changes nothing. A
 * share of 0.5 in an 800-pixel-high window gives 400 pixels.
 */
#include "ui/navigation/BottomSheetPlacement.h"

#include <QDialog>

void placeAsBottomSheet(QDialog& sheet, double heightShare) {
    const QWidget* window = sheet.parentWidget() ? sheet.parentWidget()->window() : nullptr;
    if (!window) {
        return;
    }
    const QRect area = window->geometry();
    const int height = heightShare > 0 ? static_cast<int>(area.height() * heightShare) : sheet.sizeHint().height();
    sheet.setGeometry(area.x(), area.y() + area.height() - height, area.width(), height);
}
