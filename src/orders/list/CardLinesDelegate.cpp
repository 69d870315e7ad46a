#include "orders/list/CardLinesDelegate.h"

#include "ui/models/LiveQueryModelBase.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/LineLimit.h"

#include <QPainter>

namespace {

constexpr int lineGap = 2;

const QColor grey(0x9E, 0x9E, 0x9E);
const QColor warning(0xF4, 0x59, 0x36);
const QColor overdueTint(0xF4, 0x43, 0x36, 20);

QFont fontOf(const CardLine& line, QFont font) {
    if (line.small) {
        font.setPixelSize(12);
    }
    font.setWeight(line.weight);
    return font;
}

QColor colourOf(const CardLine& line) {
    switch (line.colour) {
        case CardLine::Colour::grey:
            return grey;
        case CardLine::Colour::warning:
            return warning;
        case CardLine::Colour::text:
            break;
    }
    return AppTheme::current().onSurface;
}

}  // namespace

CardLinesDelegate::CardLinesDelegate(bool withDividers, QObject* parent)
    : TileDelegate(0, parent), withDividers_(withDividers) {}

void CardLinesDelegate::forgetCards(const QDate& today) {
    today_ = today;
    cards_.clear();
}

CardLinesDelegate::Card& CardLinesDelegate::cardAt(const QModelIndex& index) const {
    const std::int64_t id = index.data(LiveQueryModelBase::idRole).toLongLong();
    auto found = cards_.find(id);
    if (found == cards_.end()) {
        found = cards_.insert(id, Card{.lines = makeCard(index)});
    }
    return *found;
}

const CardLines& CardLinesDelegate::cardOf(const QModelIndex& index) const {
    return cardAt(index).lines;
}

QSize CardLinesDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    Card& card = cardAt(index);
    if (card.laidOutWidth != tileWidth_) {
        const int width = contentRect(QRect(0, 0, tileWidth_, 1), index).width();
        card.height = 2 * paddingAbove();
        for (const CardLine& line : card.lines.lines) {
            const QFont font = fontOf(line, option.font);
            card.height +=
                int(limitLines(line.text, font, width, line.maxLines).size()) * QFontMetrics(font).height() +
                lineGap;
        }
        card.laidOutWidth = tileWidth_;
    }
    return {tileWidth_, card.height};
}

void CardLinesDelegate::paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const CardLines& card = cardOf(index);
    const QRect tile = option.rect;
    if (card.overdue) {
        painter->fillRect(tile, overdueTint);
        painter->fillRect(QRect(tile.left(), tile.top(), 4, tile.height()), warning);
    }
    if (withDividers_ && index.row() + 1 < index.model()->rowCount()) {
        painter->setPen(AppTheme::current().outline);
        painter->drawLine(tile.bottomLeft(), tile.bottomRight());
    }
    int top = rect.top();
    for (const CardLine& line : card.lines) {
        const QFont font = fontOf(line, option.font);
        const int height = QFontMetrics(font).height();
        painter->setFont(font);
        painter->setPen(colourOf(line));
        for (const QString& shown : limitLines(line.text, font, rect.width(), line.maxLines)) {
            painter->drawText(QRect(rect.left(), top, rect.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                              shown);
            top += height;
        }
        top += lineGap;
    }
}
