/*
 * Lays out and paints tiles whose buttons are packed against the right edge, leaving the rest of
 * the tile to the subclass. Painting, finding a button at a point and finding one by name all use
 * buttonRects, so a button reacts exactly where it is drawn. The pointer and the chosen button are
 * set from outside and only read while painting; setting them does not repaint, so the caller has
 * to ask for that. Icons and label widths are cached, as they are needed again with every paint
 * and layout.
 */
#include "ui/models/TileDelegate.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int buttonSize = 36;
constexpr int iconSize = 22;
constexpr int labelledHeight = 56;
constexpr int labelledIconSize = 20;
constexpr int labelledIconGap = 2;
constexpr int labelledSidePadding = 8;
constexpr int leftPadding = 16;
constexpr int rightPadding = 8;
constexpr int verticalPadding = 8;

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

// The small, heavy label under a labelled button's icon.
QFont labelFont() {
    // The widths sizeOf caches are measured in this font, and paintButton draws with it, so labels
    // fit only while all of them use the same one.
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    font.setWeight(QFont::ExtraBold);
    return font;
}

}  // namespace

TileDelegate::TileDelegate(int tileHeight, QObject* parent)
    : QStyledItemDelegate(parent), tileHeight_(tileHeight) {}

QSize TileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), tileHeight_};
}

QSize TileDelegate::sizeOf(const Button& button) const {
    if (button.label.isEmpty()) {
        return {buttonSize, buttonSize};
    }
    auto width = labelWidths_.find(button.label);
    if (width == labelWidths_.end()) {
        width = labelWidths_.insert(button.label, QFontMetrics(labelFont()).horizontalAdvance(button.label));
    }
    // A short label still gets a square button: a text 30 pixels wide needs 46 and gets 56, while
    // one of 60 pixels gets 76.
    return {std::max(labelledHeight, *width + 2 * labelledSidePadding), labelledHeight};
}

std::vector<QRect> TileDelegate::buttonRects(const QRect& tileRect, const std::vector<Button>& buttons) const {
    std::vector<QRect> rects(buttons.size());
    // QRect::right() is the last column inside the rectangle, so the 1 turns it into the edge just
    // past it. In a tile from 0 to 399 the edge is 392, and a last round button covers columns 356
    // to 391.
    int right = tileRect.right() - rightPadding + 1;
    // Goes from the last button to the first, each ending where the one after it begins, yet
    // stores them in the order given. The test comes before the decrement, so the unsigned index
    // stops at 0 and an empty list is skipped.
    for (std::size_t i = buttons.size(); i-- > 0;) {
        const QSize size = sizeOf(buttons[i]);
        right -= size.width();
        rects[i] = QRect(QPoint(right, tileRect.top() + (tileRect.height() - size.height()) / 2), size);
    }
    return rects;
}

QRect TileDelegate::contentRect(const QRect& tileRect, const std::vector<Button>& buttons) const {
    const std::vector<QRect> rects = buttonRects(tileRect, buttons);
    // The first rectangle is the leftmost, so it bounds the content. If it starts at column 320,
    // the content's last column is 316.
    const int contentRight = rects.empty() ? tileRect.right() - rightPadding : rects.front().left() - 4;
    return {QPoint(tileRect.left() + leftPadding, tileRect.top() + verticalPadding),
            QPoint(contentRight, tileRect.bottom() - verticalPadding)};
}

QRect TileDelegate::contentRect(const QRect& tileRect, const QModelIndex& index) const {
    return contentRect(tileRect, buttonsOf(index));
}

int TileDelegate::paddingAbove() { return verticalPadding; }

QRect TileDelegate::buttonRect(const QRect& tileRect, const QModelIndex& index, const QString& name) const {
    const std::vector<Button> buttons = buttonsOf(index);
    const std::vector<QRect> rects = buttonRects(tileRect, buttons);
    // If two buttons had the same name, the leftmost would be found, so names should be unique
    // within a tile.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].name == name) {
            return rects[i];
        }
    }
    return {};
}

std::optional<TileDelegate::Button> TileDelegate::buttonAt(const QRect& tileRect, const QModelIndex& index,
                                                           const QPoint& point) const {
    const std::vector<Button> buttons = buttonsOf(index);
    const std::vector<QRect> rects = buttonRects(tileRect, buttons);
    // A point beside, above or below the buttons finds none and so counts as the tile itself.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (rects[i].contains(point)) {
            return buttons[i];
        }
    }
    return std::nullopt;
}

const QIcon& TileDelegate::iconNamed(const QString& name, const QColor& colour) const {
    // The colour is part of the key, so a theme with other colours gets icons of its own instead
    // of those painted before. The reference returned points into the hash and may not outlive the
    // next insertion; callers paint with it at once.
    const QString key = name + QLatin1Char(' ') + colour.name();
    auto found = icons_.find(key);
    if (found == icons_.end()) {
        found = icons_.insert(key, MaterialIcons::icon(name, colour));
    }
    return *found;
}

void TileDelegate::paintButton(QPainter* painter, const QRect& rect, const Button& button, bool highlighted,
                               bool chosen) const {
    const ThemeColors& colors = AppTheme::current();
    const bool labelled = !button.label.isEmpty();
    if (highlighted || chosen) {
        // The keyboard's choice is also ringed: a faint fill alone is easy to miss without a pointer.
        painter->setPen(chosen ? QPen(colors.primary, 2) : QPen(Qt::NoPen));
        painter->setBrush(withAlpha(labelled ? colors.primary : colors.onSurface, 24));
        // A pen is centred on the outline it draws, so moving the outline in by 1 keeps the 2
        // pixel ring inside the button.
        const QRectF area = QRectF(rect).adjusted(1, 1, -1, -1);
        if (labelled) {
            painter->drawRoundedRect(area, 12, 12);
        } else {
            painter->drawEllipse(area);
        }
    }
    if (!labelled) {
        // QRect::center() rounds down for even sizes, which the - 1 makes up for. In a button from
        // 0 to 35 the centre is 17, so the icon starts at 17 - 10 = 7 and leaves 7 pixels on both
        // sides.
        const QRect icon(rect.center() - QPoint(iconSize / 2 - 1, iconSize / 2 - 1), QSize(iconSize, iconSize));
        iconNamed(button.icon, colors.onSurfaceVariant).paint(painter, icon);
        return;
    }
    const QFont font = labelFont();
    const int textHeight = QFontMetrics(font).height();
    // Icon, gap and text are centred as one block: in a height of 56 with text 14 high, the icon
    // starts 10 pixels down and the text 32.
    const int top = rect.top() + (rect.height() - labelledIconSize - labelledIconGap - textHeight) / 2;
    iconNamed(button.icon, colors.primary)
        .paint(painter, QRect(rect.center().x() - labelledIconSize / 2 + 1, top, labelledIconSize, labelledIconSize));
    painter->setFont(font);
    painter->setPen(colors.primary);
    painter->drawText(QRect(rect.left(), top + labelledIconSize + labelledIconGap, rect.width(), textHeight),
                      Qt::AlignHCenter | Qt::AlignTop, button.label);
}

void TileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const ThemeColors& colors = AppTheme::current();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    if (hovered || focused) {
        // A tile both hovered and focused gets the stronger hover fill; the outline below still
        // marks the focus.
        painter->fillRect(option.rect, withAlpha(colors.onSurface, hovered ? 14 : 8));
    }
    if (focused) {
        painter->setPen(QPen(colors.primary, 2));
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    }

    // Fetched once for the whole tile, so the buttons painted and the content rectangle come from
    // the same list.
    const std::vector<Button> buttons = buttonsOf(index);
    const std::vector<QRect> rects = buttonRects(option.rect, buttons);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The chosen position is one number for all tiles, so it counts only on the focused tile;
        // otherwise every tile would ring its button at that place.
        paintButton(painter, rects[i], buttons[i], pointer_ && rects[i].contains(*pointer_),
                    focused && int(i) == chosenButton_);
    }
    painter->restore();

    const QRect content = contentRect(option.rect, buttons);
    // The subclass starts from the painter as it was handed in, without the antialiasing and pens
    // set above, and nothing it changes leaks into the next tile.
    painter->save();
    paintContent(painter, content, option, index);
    painter->restore();
}
