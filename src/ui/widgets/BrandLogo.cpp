#include "ui/widgets/BrandLogo.h"

#include "ui/theme/AppTheme.h"

#include <QImage>
#include <QPainter>

namespace {

const QImage& logoImage(bool dark) {
    static const QImage white(QStringLiteral(":/assets/fulltext_logo_white.webp"));
    static const QImage black(QStringLiteral(":/assets/fulltext_logo_black.webp"));
    return dark ? white : black;
}

}  // namespace

BrandLogo::BrandLogo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("brandLogo"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize BrandLogo::sizeHint() const { return logoImage(false).size() / 4; }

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
