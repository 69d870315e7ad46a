#include "ui/models/TileDelegate.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int buttonSize = 36;
constexpr int iconSize = 22;
constexpr int leftPadding = 16;
constexpr int rightPadding = 8;
constexpr int verticalPadding = 8;

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

}  // namespace

TileDelegate::TileDelegate(int tileHeight, QObject* parent)
    : QStyledItemDelegate(parent), tileHeight_(tileHeight) {}

QSize TileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), tileHeight_};
}

std::vector<QRect> TileDelegate::buttonRects(const QRect& tileRect, std::size_t count) const {
    std::vector<QRect> rects;
    const int top = tileRect.top() + (tileRect.height() - buttonSize) / 2;
    int left = tileRect.right() - rightPadding - int(count) * buttonSize + 1;
    for (std::size_t i = 0; i < count; ++i, left += buttonSize) {
        rects.emplace_back(left, top, buttonSize, buttonSize);
    }
    return rects;
}

QRect TileDelegate::contentRect(const QRect& tileRect, std::size_t buttonCount) const {
    const std::vector<QRect> rects = buttonRects(tileRect, buttonCount);
    const int contentRight = rects.empty() ? tileRect.right() - rightPadding : rects.front().left() - 4;
    return {QPoint(tileRect.left() + leftPadding, tileRect.top() + verticalPadding),
            QPoint(contentRight, tileRect.bottom() - verticalPadding)};
}

QRect TileDelegate::contentRect(const QRect& tileRect, const QModelIndex& index) const {
    return contentRect(tileRect, buttonsOf(index).size());
}

int TileDelegate::paddingAbove() { return verticalPadding; }

QRect TileDelegate::buttonRect(const QRect& tileRect, const QModelIndex& index, const QString& name) const {
    const std::vector<Button> buttons = buttonsOf(index);
    const std::vector<QRect> rects = buttonRects(tileRect, buttons.size());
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
    const std::vector<QRect> rects = buttonRects(tileRect, buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (rects[i].contains(point)) {
            return buttons[i];
        }
    }
    return std::nullopt;
}

const QIcon& TileDelegate::iconNamed(const QString& name) const {
    auto found = icons_.find(name);
    if (found == icons_.end()) {
        found = icons_.insert(name, MaterialIcons::icon(name, AppTheme::current().onSurfaceVariant));
    }
    return *found;
}

void TileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const ThemeColors& colors = AppTheme::current();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    if (hovered || focused) {
        painter->fillRect(option.rect, withAlpha(colors.onSurface, hovered ? 14 : 8));
    }
    if (focused) {
        painter->setPen(QPen(colors.primary, 2));
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    }

    const std::vector<Button> buttons = buttonsOf(index);
    const std::vector<QRect> rects = buttonRects(option.rect, buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (pointer_ && rects[i].contains(*pointer_)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(withAlpha(colors.onSurface, 24));
            painter->drawEllipse(rects[i]);
        }
        const QRect icon(rects[i].center() - QPoint(iconSize / 2 - 1, iconSize / 2 - 1),
                         QSize(iconSize, iconSize));
        iconNamed(buttons[i].icon).paint(painter, icon);
    }
    painter->restore();

    const QRect content = contentRect(option.rect, buttons.size());
    painter->save();
    paintContent(painter, content, option, index);
    painter->restore();
}
