#include "ui/widgets/BrandLogo.h"

#include "ui/theme/AppTheme.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

QString logoPath(bool dark) {
    return dark ? QStringLiteral(":/assets/fulltext_logo_white.webp") : QStringLiteral(":/assets/fulltext_logo_black.webp");
}

// Each decoded when first painted: decoding one takes milliseconds the start-up screen makes the user
// wait, and a start shows only one of them.
const QImage& logoImage(bool dark) {
    if (dark) {
        static const QImage white(logoPath(true));
        return white;
    }
    static const QImage black(logoPath(false));
    return black;
}

}  // namespace

BrandLogo::BrandLogo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("brandLogo"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize BrandLogo::sizeHint() const {
    static const QSize size = QImageReader(logoPath(false)).size() / 4;  // from the file's header
    return size;
}

void BrandLogo::paintEvent(QPaintEvent*) {
    const QImage& image = logoImage(AppTheme::current().dark);
    if (image.isNull()) {
        return;
    }
    const QSize scaled = image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}
