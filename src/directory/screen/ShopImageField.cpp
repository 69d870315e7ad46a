/*
 * Shows the shop picture as a rounded preview beside its upload and remove buttons. setLogoPath
 * stores the path and draws what the thumbnail cache has at that moment; when the cache later
 * reports that path ready, showPreview runs again and draws the finished picture. An empty path_
 * stands for no picture throughout. The buttons only emit requests, so the preview changes when
 * the owner calls setLogoPath.
 */
#include "directory/screen/ShopImageField.h"

#include "platform/MaterialIcons.h"
#include "platform/ThumbnailCache.h"
#include "ui/theme/AppTheme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize previewSize(160, 90);
constexpr double shopImageRadius = 12;
constexpr int placeholderIconSize = 36;

// Draws the picture, or for a null image a filled box with the icon in its middle. An empty icon
// text leaves just the filled box.
QPixmap roundedPreview(const QImage& picture, const QString& placeholderIcon) {
    const qreal ratio = qApp->devicePixelRatio();
    // The pixmap is made in device pixels, then told its ratio, so that the painting below can go
    // on in logical units. At a ratio of 2 it holds 320 x 180 pixels and is still drawn as 160 x
    // 90.
    QPixmap pixmap(previewSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content; the corners outside the clip are never painted and must
    // be transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(previewSize)), shopImageRadius, shopImageRadius);
    // Set before anything is drawn, since a clip affects only later painting; it rounds both the
    // picture and the placeholder.
    painter.setClipPath(clip);
    const ThemeColors& colors = AppTheme::current();
    if (!picture.isNull()) {
        painter.drawImage(QRect(QPoint(0, 0), previewSize), picture);
    } else {
        painter.fillRect(QRect(QPoint(0, 0), previewSize), colors.surfaceVariant);
        painter.setFont(MaterialIcons::font(placeholderIconSize));
        painter.setPen(colors.onSurfaceVariant);
        painter.drawText(QRect(QPoint(0, 0), previewSize), Qt::AlignCenter, placeholderIcon);
    }
    return pixmap;
}

}  // namespace

ShopImageField::ShopImageField(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shopImageField"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("shopImagePreview"));
    preview_->setFixedSize(previewSize);
    row->addWidget(preview_, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    side->setSpacing(8);
    side->addWidget(new QLabel(QStringLiteral("Gambar kedai"), this));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* upload = new QPushButton(QStringLiteral("Upload gambar kedai"), this);
    upload->setObjectName(QStringLiteral("uploadShopImageButton"));
    upload->setIcon(MaterialIcons::icon(QStringLiteral("upload"), palette().color(QPalette::ButtonText)));
    remove_ = new QPushButton(QStringLiteral("Buang"), this);
    remove_->setObjectName(QStringLiteral("removeShopImageButton"));
    remove_->setIcon(MaterialIcons::icon(QStringLiteral("delete"), palette().color(QPalette::ButtonText)));
    for (QPushButton* button : {upload, remove_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    side->addLayout(buttons);
    side->addStretch(1);
    row->addLayout(side, 1);
    connect(upload, &QPushButton::clicked, this, &ShopImageField::uploadRequested);
    connect(remove_, &QPushButton::clicked, this, &ShopImageField::removeRequested);
    // The cache is shared and reports other paths as well. Comparing with path_ also drops a late
    // result for a picture that has since been replaced or removed.
    connect(&thumbnailCache(), &ThumbnailCache::thumbnailReady, this, [this](const QString& path) {
        if (path == path_) {
            showPreview();
        }
    });
    // Starts the field with the shop icon and the remove button hidden.
    setLogoPath(std::nullopt);
}

void ShopImageField::setLogoPath(const std::optional<QString>& path) {
    // A path of blanks only counts as no picture; any other is kept exactly as given, untrimmed.
    const bool hasPath = path && !path->trimmed().isEmpty();
    remove_->setVisible(hasPath);
    // Has to come before showPreview, which reads path_ and not the argument.
    path_ = hasPath ? *path : QString();
    showPreview();
}

void ShopImageField::showPreview() {
    if (path_.isEmpty()) {
        preview_->setPixmap(roundedPreview({}, QStringLiteral("storefront")));
        return;
    }
    // The size is asked for in device pixels to match the pixmap of roundedPreview, so the picture
    // stays sharp on dense screens.
    const ThumbnailCache::Thumbnail thumbnail =
        thumbnailCache().thumbnail(path_, previewSize * qApp->devicePixelRatio());
    // While it decodes, the box shows its empty colour.
    const QString icon = thumbnail.state == ThumbnailCache::State::failed ? QStringLiteral("broken_image") : QString();
    preview_->setPixmap(roundedPreview(thumbnail.image, icon));
}
