#include "orders/images/CropGeometry.h"

#include <algorithm>
#include <cmath>

namespace CropGeometry {

namespace {

// The one rounding of a product to whole pixels: halves away from zero.
int rounded(double value) {
    return int(std::lround(value));
}

// A side shorter than the minimum grows away from the far edge when it would pass it, else onward;
// as far as the picture allows, so a picture narrower than the minimum is spanned whole.
void growToMinimum(double& low, double& high, double limit) {
    if (high - low >= minSide) {
        return;
    }
    if (low + minSide > limit) {
        low = std::clamp(high - minSide, 0.0, limit);
    }
    high = std::max(high, std::min(limit, low + minSide));
}

}  // namespace

QRectF fitImageRect(QSizeF area, QSize source) {
    const double width = area.width();
    const double height = area.height();
    if (width <= 0 || height <= 0 || source.isEmpty()) {
        return {};
    }
    const double aspect = double(source.width()) / source.height();
    if (width / height > aspect) {
        return {(width - aspect * height) / 2, 0, aspect * height, height};
    }
    return {0, (height - width / aspect) / 2, width, width / aspect};
}

CropEdges initialCropSelection(QSizeF shown) {
    const double left = shown.width() * 0.1;
    const double top = shown.height() * 0.1;
    return {left, top, shown.width() - 2 * left + left, shown.height() - 2 * top + top};
}

CropEdges normalizeCropRect(CropEdges candidate, QSizeF shown) {
    const double w = shown.width();
    const double h = shown.height();
    CropEdges edges{std::clamp(std::min(candidate.left, candidate.right), 0.0, w),
                    std::clamp(std::min(candidate.top, candidate.bottom), 0.0, h),
                    std::clamp(std::max(candidate.left, candidate.right), 0.0, w),
                    std::clamp(std::max(candidate.top, candidate.bottom), 0.0, h)};
    growToMinimum(edges.left, edges.right, w);
    growToMinimum(edges.top, edges.bottom, h);
    return edges;
}

std::optional<CropRect> sourceCropRect(const std::optional<CropEdges>& selection, QSizeF shown, QSize source) {
    if (!selection || shown.width() <= 0 || shown.height() <= 0) {
        return std::nullopt;
    }
    const double sx = source.width() / shown.width();
    const double sy = source.height() / shown.height();
    const int x = std::clamp(rounded(selection->left * sx), 0, source.width() - 1);
    const int y = std::clamp(rounded(selection->top * sy), 0, source.height() - 1);
    const int x2 = std::clamp(rounded(selection->right * sx), 1, source.width());
    const int y2 = std::clamp(rounded(selection->bottom * sy), 1, source.height());
    return CropRect{x, y, std::clamp(x2 - x, 1, source.width()), std::clamp(y2 - y, 1, source.height())};
}

}  // namespace CropGeometry
