/*
 * Works out sizes only and touches no pixels: first the centred cut, then the size that cut is
 * sent in.
 */
#include "directory/ShopImageCut.h"

#include <cmath>

namespace {

constexpr double wideShape = 16.0 / 9.0;
constexpr int largestWidth = 1600;
constexpr int largestHeight = 900;

// std::lround takes halves away from zero, as the cut needs.
int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

// The longer side is trimmed. For 4000 x 3000, 1.33 is below 1.78, so the width stays, the height
// becomes 2250 and the cut starts at y = 375. The height must not be zero, as it divides.
QRect shopImageCut(QSize picture) {
    const double w = picture.width();
    const double h = picture.height();
    const bool widerThanShape = w / h > wideShape;
    const int cutWidth = widerThanShape ? nearest(h * wideShape) : picture.width();
    const int cutHeight = widerThanShape ? picture.height() : nearest(w / wideShape);
    return QRect(nearest((w - cutWidth) / 2), nearest((h - cutHeight) / 2), cutWidth, cutHeight);
}

QSize shopImageUploadSize(QSize cut) {
    // Testing the width is enough: a cut 1600 wide is 900 high.
    return cut.width() > largestWidth ? QSize(largestWidth, largestHeight) : cut;
}
