#include "data/QuantityText.h"

#include <cmath>

namespace {

// Closer than this to a whole number counts as that whole number, so sums of thirds print as 1.
constexpr double wholeNumberTolerance = 1e-9;

}  // namespace

QString formatQuantity(double quantity) {
    if (std::isnan(quantity)) {
        return QStringLiteral("NaN");
    }
    if (!(quantity > 0)) {
        quantity = 1;
    }
    if (std::isinf(quantity)) {
        return QStringLiteral("Infinity");
    }
    const double nearest = std::round(quantity);
    if (std::abs(quantity - nearest) < wholeNumberTolerance) {
        return QString::number(nearest, 'f', 0);
    }
    QString text = QString::number(quantity, 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}
