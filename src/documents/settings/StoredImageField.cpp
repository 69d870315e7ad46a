/*
 * Shows one stored picture with its pick and remove buttons. showImage is the single entry for a
 * new path: it stores the path, redraws the preview and adjusts the buttons and the error line.
 * The preview comes from the shared thumbnail cache, which may still be decoding, so its ready
 * signal triggers a second draw. The buttons only emit requests; choosing, storing and deleting
 * files, and calling showImage afterwards, are left to the owner.
 */
#include "documents/settings/StoredImageField.h"

#include "platform/MaterialIcons.h"
#include "platform/ThumbnailCache.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/ButtonBusyIcon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr double boxRadius = 10;
constexpr double pictureRadius = 8;

QString partName(const char* prefix, const char* part) {
    return QString::fromLatin1(prefix) + QString::fromLatin1(part);
}

// The preview box: the picture covering it, or an icon centred on the container colour; while the
// picture decodes, the empty box.
QPixmap previewPixmap(const ThumbnailCache::Thumbnail* picture, int side, const QString& placeholderIcon,
                      int iconSize) {
    const ThemeColors& colours = AppTheme::current();
    // The pixmap is allocated in device pixels but painted in logical ones: a side of 84 at ratio
    // 2 gives 168 x 168 pixels, while the drawing below still runs from 0 to 84. Without the ratio
    // the preview would look blurred on dense screens.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.surfaceVariant);
    painter.drawRoundedRect(QRectF(0, 0, side, side), boxRadius, boxRadius);
    if (picture && picture->state == ThumbnailCache::State::loading) {
        return pixmap;
    }
    if (picture && picture->state == ThumbnailCache::State::ready) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, side, side), pictureRadius, pictureRadius);
        painter.setClipPath(clip);
        // The image is scaled to fill the square whatever its own shape, so a thumbnail that is
        // not square would be stretched.
        painter.drawImage(QRectF(0, 0, side, side), picture->image);
        return pixmap;
    }
    // Two cases reach this point: a null picture means no path is set and gives the placeholder,
    // while a picture neither loading nor ready could not be shown and gives the broken icon.
    const QString icon = picture ? QStringLiteral("broken_image") : placeholderIcon;
    const QPixmap glyph = MaterialIcons::icon(icon, colours.onSurfaceVariant).pixmap(iconSize, iconSize);
    // Centres the glyph in logical pixels: a side of 84 with an icon of 30 puts it at (84 - 30) /
    // 2 = 27 from the left and top.
    painter.drawPixmap((side - iconSize) / 2, (side - iconSize) / 2, glyph);
    return pixmap;
}

}  // namespace

// pickBusy_ is constructed from pick_, and members are initialised in the order the header
// declares them, so pick_ must stay declared before it.
StoredImageField::StoredImageField(const Look& look, QWidget* parent)
    : QWidget(parent),
      look_(look),
      preview_(new QLabel(this)),
      pick_(new QPushButton(this)),
      pickBusy_(new ButtonBusyIcon(pick_, 16, 2)),
      remove_(new QPushButton(look.removeText, this)),
      error_(new QLabel(this)) {
    preview_->setObjectName(partName(look.objectPrefix, "Preview"));
    preview_->setFixedSize(look.previewSide, look.previewSide);
    const QColor iconColour = AppTheme::current().primary;
    pick_->setObjectName(partName(look.objectPrefix, "Pick"));
    pick_->setIcon(MaterialIcons::icon(look.pickIcon, iconColour));
    remove_->setObjectName(partName(look.objectPrefix, "Remove"));
    remove_->setIcon(MaterialIcons::icon(QStringLiteral("delete"), iconColour));
    remove_->setFlat(true);
    for (QPushButton* button : {pick_, remove_}) {
        // In a dialog, an auto-default button can be pressed by Enter typed in another field,
        // which here could open the picker or remove the picture.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }
    error_->setObjectName(partName(look.objectPrefix, "Error"));
    error_->setProperty("role", QStringLiteral("error"));
    error_->setWordWrap(true);
    QFont small = error_->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    error_->setFont(small);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(pick_, 0, Qt::AlignLeft);
    buttons->addWidget(remove_, 0, Qt::AlignLeft);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(preview_, 0, Qt::AlignTop);
    row->addLayout(buttons, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(error_);

    connect(pick_, &QPushButton::clicked, this, &StoredImageField::pickRequested);
    connect(remove_, &QPushButton::clicked, this, &StoredImageField::removeRequested);
    // The cache is shared and announces every finished path, so each row keeps only its own. A
    // picture replaced while it was decoding no longer matches path_ and is ignored.
    connect(&thumbnailCache(), &ThumbnailCache::thumbnailReady, this, [this](const QString& path) {
        if (path == path_) {
            showPreview();
        }
    });
    // Starts in the state without a picture, which also sets the pick button's text and hides the
    // remove button and the error line.
    showImage(QString());
}

void StoredImageField::showImage(const QString& path, const QString& error) {
    // path_ must be set before showPreview, which reads it, and before a ready signal is compared
    // with it.
    path_ = path;
    showPreview();
    pick_->setText(path.isEmpty() ? look_.pickText : look_.replaceText);
    remove_->setVisible(!path.isEmpty());
    error_->setText(error);
    // An error of blanks only hides the line, so it takes up no space in the column.
    error_->setVisible(!error.trimmed().isEmpty());
}

void StoredImageField::setBusy(bool busy) {
    busy_ = busy;
    pick_->setEnabled(!busy);
    if (busy) {
        pickBusy_->start();
    } else {
        pickBusy_->stop();
    }
}

void StoredImageField::showPreview() {
    std::optional<ThumbnailCache::Thumbnail> picture;
    if (!path_.isEmpty()) {
        // Asks for the size in device pixels, matching the pixmap it is drawn into: 84 at ratio
        // 1.5 is 126. If the result is still loading, the empty box is drawn now and
        // thumbnailReady brings the call back here.
        picture = thumbnailCache().thumbnail(path_, QSize(look_.previewSide, look_.previewSide) * qApp->devicePixelRatio());
    }
    preview_->setPixmap(previewPixmap(picture ? &*picture : nullptr, look_.previewSide, look_.placeholderIcon,
                                      look_.placeholderIconSize));
}

StoredImageField* makeBusinessLogoField(QWidget* parent) {
    const QString choose = QStringLiteral("Choose logo");
    // The pick and replace texts are the same, so the logo button reads alike with and without a
    // picture.
    return new StoredImageField({"logo", 84, QStringLiteral("add_photo_alternate"), 30,
                                 QStringLiteral("upload"), choose, choose, QStringLiteral("Remove")},
                                parent);
}

StoredImageField* makePaymentQrField(QWidget* parent) {
    // The wording is picked once, through the parent, when the row is built; showImage later
    // switches between these stored texts.
    return new StoredImageField(
        {"qr", 120, QStringLiteral("qr_code_2"), 32, QStringLiteral("qr_code_scanner"),
         pickText(parent, QStringLiteral("Upload QR"), QStringLiteral("Muat naik QR")),
         pickText(parent, QStringLiteral("Replace QR"), QStringLiteral("Ganti QR")),
         pickText(parent, QStringLiteral("Remove QR"), QStringLiteral("Buang QR"))},
        parent);
}
