#pragma once

#include <QMetaType>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

// A crop in the pixels of the source picture; always inside it, each side at least 1.
struct CropRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CropRect&) const = default;
};
Q_DECLARE_METATYPE(CropRect)

// A selection in the pixels of the shown picture, measured from its top-left corner, by its four
// edges (kept as edges so that moving and clamping them is exact).
struct CropEdges {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool operator==(const CropEdges&) const = default;
};

namespace CropGeometry {

// The smallest side a selection keeps while it fits the picture.
constexpr double minSide = 36;
// How near a press must come to a corner to take hold of it.
constexpr double cornerGrabDistance = 14 * 1.4;

// Where the picture is shown inside an area: as large as fits whole, centred across the spare room.
// Empty when the area has no size.
QRectF fitImageRect(QSizeF area, QSize source);

// The first selection: inset by a tenth of the shown width and height on every side.
CropEdges initialCropSelection(QSizeF shown);

// The selection that a dragged rectangle becomes: edges put in order, each kept within the shown
// picture, and each side grown to the minimum when the picture allows (a side shorter than the
// minimum spans the whole picture).
CropEdges normalizeCropRect(CropEdges candidate, QSizeF shown);

// The selection in the source's pixels, rounded half away from zero and kept inside the source.
// Nothing when there is no selection or the picture is not shown.
std::optional<CropRect> sourceCropRect(const std::optional<CropEdges>& selection, QSizeF shown, QSize source);

}  // namespace CropGeometry
