/*
 * Paints the content of a list tile from a typed row of the model, with the layout chosen by the
 * kind given at construction. The thumbnail is placed first, the text area takes the width left
 * beside it, and title and subtitle are centred there as one block. The row is fetched from the
 * stored model by its number, so the view must show that same model with its rows in the same
 * order.
 */
#include "orders/images/ImageRowDelegate.h"

#include "orders/OrderEditorText.h"
#include "orders/images/ImageTypeChip.h"
#include "orders/images/ThumbnailPainting.h"
#include "ui/theme/AppTheme.h"

#include <QPainter>

namespace {

constexpr int thumbnailSide = 56;
constexpr int textGap = 16;

}  // namespace

ImageRowDelegate::ImageRowDelegate(Kind kind, const LiveQueryModel<ImageMeta>* model, QObject* parent)
    : TileDelegate(tileHeight, parent), kind_(kind), model_(model) {}

std::vector<TileDelegate::Button> ImageRowDelegate::buttonsOf(const QModelIndex&) const {
    return {{QStringLiteral("delete"), QStringLiteral("delete"), QStringLiteral("Delete")}};
}

QString ImageRowDelegate::titleOf(Kind kind, const ImageMeta& image) {
    if (kind == Kind::profileImages) {
        return image.fileName;
    }
    // Missing notes and notes of blanks alone end up the same: both trim to an empty string and
    // get the placeholder.
    const QString notes = image.notes.value_or(QString()).trimmed();
    return notes.isEmpty() ? QStringLiteral("No notes") : notes;
}

QString ImageRowDelegate::profileSubtitleOf(const ImageMeta& image) {
    return image.type + QStringLiteral(" \u2022 ") + formatOrderDate(image.uploadedAt);
}

void ImageRowDelegate::paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const ImageMeta& image = model_->rowAt(index.row());
    // Centres the thumbnail vertically. The + 1 makes up for QRect::center rounding down on an
    // even height: in a 72 px tile starting at 0 the centre is 35, so the top is 35 - 28 + 1 = 8
    // and 8 px stay free above and below.
    const QRect thumbnail(rect.left(), rect.center().y() - thumbnailSide / 2 + 1, thumbnailSide, thumbnailSide);
    paintThumbnail(*painter, thumbnail, image.fileName, 4, QStringLiteral("image"));

    const ThemeColors& colors = AppTheme::current();
    const QRect text(QPoint(thumbnail.right() + textGap, rect.top()), rect.bottomRight());
    const QString title = titleOf(kind_, image);
    QFont titleFont = option.font;
    titleFont.setWeight(QFont::Medium);
    const QFontMetrics titleMetrics(titleFont);
    // The chip's height includes the 4 px gap above it, so that the centring below counts the gap
    // as part of the block. With a 20 px title and a 17 px chip the block is 41 px high.
    const int subtitleHeight = kind_ == Kind::orderImages ? ImageTypeChip::height(option.font) + 4
                                                          : option.fontMetrics.height();
    const int top = text.center().y() - (titleMetrics.height() + subtitleHeight) / 2;

    painter->setFont(titleFont);
    painter->setPen(colors.onSurface);
    // A path is cut in the middle, which keeps both its start and the file name at its end
    // readable; notes read from the start, so they lose their end.
    const Qt::TextElideMode elide = kind_ == Kind::orderImages ? Qt::ElideRight : Qt::ElideMiddle;
    painter->drawText(QRect(text.left(), top, text.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(title, elide, text.width()));

    painter->setFont(option.font);
    painter->setPen(colors.onSurfaceVariant);
    const int subtitleTop = top + titleMetrics.height();
    if (kind_ == Kind::orderImages) {
        const int chipTop = subtitleTop + 4;
        // The chip is as wide as its text needs, so the date can be placed only after painting has
        // returned that width.
        const int chipWidth = ImageTypeChip::paint(*painter, QPoint(text.left(), chipTop), image.type, option.font);
        const QRect dateRect(text.left() + chipWidth + 8, chipTop, text.width() - chipWidth - 8,
                             ImageTypeChip::height(option.font));
        painter->drawText(dateRect, Qt::AlignLeft | Qt::AlignVCenter, formatOrderDate(image.uploadedAt));
    } else {
        painter->drawText(QRect(text.left(), subtitleTop, text.width(), subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(profileSubtitleOf(image), Qt::ElideRight, text.width()));
    }
}
