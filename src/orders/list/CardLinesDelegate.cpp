/*
 * Lays out and paints cards made of text lines, with separate caches for heights and for the lines
 * themselves. sizeHint fills the heights by order id, and painting fills the cards through cardOf.
 * Measuring and painting must agree on fonts, wrapping and gaps, or text would not fit its tile. A
 * new width or font drops the measures but keeps the cards, whose texts depend on neither; a new
 * day drops both.
 */
#include "orders/list/CardLinesDelegate.h"

#include "ui/models/LiveQueryModelBase.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/LineLimit.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int lineGap = 2;

// Measuring and painting both take their font from here, which keeps their line heights equal.
QFont fontOf(const CardLine& line, QFont font) {
    if (line.small) {
        font.setPixelSize(12);
    }
    font.setWeight(line.weight);
    return font;
}

QColor colourOf(const CardLine& line) {
    switch (line.colour) {
        // Both stay readable on the tint of an overdue card.
        case CardLine::Colour::grey:
            return AppTheme::current().onSurfaceVariant;
        case CardLine::Colour::warning:
            return AppTheme::current().overdue;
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
    forgetAllMeasures();
}

void CardLinesDelegate::forgetAllMeasures() const {
    heights_.clear();
    lineHeights_.clear();
    wrappedLineCounts_.clear();
    forgetMeasures();
}

// The answer tells whether a height was kept, not whether a card was: a card without one has not
// been through sizeHint since the heights were last dropped.
bool CardLinesDelegate::forgetCard(std::int64_t orderId) {
    cards_.remove(orderId);
    return heights_.remove(orderId);
}

// Line heights and wrap counts stay, as they are keyed by style and text and remain right for the
// same font.
bool CardLinesDelegate::forgetEveryCard() {
    cards_.clear();
    const bool measured = !heights_.isEmpty();
    heights_.clear();
    return measured;
}

// The reference points into the hash, so use it before the next call that may insert or clear.
const CardLines& CardLinesDelegate::cardOf(const QModelIndex& index) const {
    // More than a few screens of cards: those painted long ago are let go.
    constexpr qsizetype maxKept = 300;
    const std::int64_t id = index.data(LiveQueryModelBase::idRole).toLongLong();
    auto found = cards_.find(id);
    if (found == cards_.end()) {
        if (cards_.size() >= maxKept) {
            // Cleared before the insertion, so the new entry survives. Cards still on screen are
            // made again at their next paint.
            cards_.clear();
        }
        found = cards_.insert(id, makeCard(index));
    }
    return *found;
}

QSize CardLinesDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The measured width starts at -1, so the first call always takes this branch and sets the
    // content width.
    if (measuredWidth_ != tileWidth_ || option.font != measuredFont_) {
        forgetAllMeasures();
        measuredWidth_ = tileWidth_;
        measuredFont_ = option.font;
        // The cards of a list have the same buttons, so one card's room for lines is every card's.
        contentWidth_ = contentRect(QRect(0, 0, tileWidth_, 1), index).width();
    }
    if (heights_.isEmpty()) {
        // A list is laid out all at once: one table for all its cards.
        heights_.reserve(index.model()->rowCount());
    }
    const std::int64_t id = index.data(LiveQueryModelBase::idRole).toLongLong();
    auto found = heights_.constFind(id);
    if (found == heights_.cend()) {
        found = heights_.insert(id, measuredHeight(index, option.font, contentWidth_));
    }
    return {tileWidth_, *found};
}

// The card made here is dropped after measuring and not put in cards_, so laying out a long list
// does not push out the painted cards.
int CardLinesDelegate::measuredHeight(const QModelIndex& index, const QFont& listFont, int width) const {
    return heightOf(makeCard(index), listFont, [&](const CardLine& line) {
        // A line held to one line always takes one, however long: nothing to measure.
        return line.maxLines == 1 ? 1 : wrappedLineCount(line, listFont, width);
    });
}

int CardLinesDelegate::heightOf(const CardLines& card, const QFont& listFont,
                                const std::function<int(const CardLine&)>& linesTaken) const {
    // The gap is added after the last line too. With a padding of 10, a line of 16 and a line of
    // 20 wrapped onto two make 20 + 18 + 42 = 80.
    int height = 2 * paddingAbove();
    for (const CardLine& line : card.lines) {
        height += linesTaken(line) * lineHeight(line, listFont) + lineGap;
    }
    return height;
}

int CardLinesDelegate::lineHeight(const CardLine& line, const QFont& listFont) const {
    // The weight sits below bit 16, so small text never shares a key with normal text: small at
    // weight 600 gives 65536 + 600 = 66136.
    const int style = int(line.small) << 16 | line.weight;
    auto found = lineHeights_.constFind(style);
    if (found == lineHeights_.cend()) {
        found = lineHeights_.insert(style, QFontMetrics(fontOf(line, listFont)).height());
    }
    return *found;
}

int CardLinesDelegate::wrappedLineCount(const CardLine& line, const QFont& listFont, int width) const {
    constexpr qsizetype maxKept = 4096;
    // Texts no longer shown would otherwise pile up; the cost of clearing is measuring again.
    if (wrappedLineCounts_.size() >= maxKept) {
        wrappedLineCounts_.clear();
    }
    // Each value has its own bits: the limit in the lowest 12, the weight from bit 12, the size
    // flag at bit 24 and the width from bit 32. The limit is capped at 4095 so that it cannot
    // spill into the weight.
    const qint64 layout = (qint64(width) << 32) | (qint64(line.small) << 24) | (qint64(line.weight) << 12) |
                          qint64(std::min(line.maxLines, 0xFFF));
    const std::pair<QString, qint64> key(line.text, layout);
    auto found = wrappedLineCounts_.constFind(key);
    if (found == wrappedLineCounts_.cend()) {
        const QFont font = fontOf(line, listFont);
        found = wrappedLineCounts_.insert(key, int(limitLines(line.text, font, width, line.maxLines).size()));
    }
    return *found;
}

void CardLinesDelegate::paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const CardLines& card = cardOf(index);
    const QRect tile = option.rect;
    // The tint covers the whole tile rather than the content area, and goes down first so that the
    // text lies on top.
    if (card.overdue) {
        painter->fillRect(tile, AppTheme::current().overdueTint);
        painter->fillRect(QRect(tile.left(), tile.top(), 4, tile.height()), AppTheme::current().overdue);
    }
    if (withDividers_ && index.row() + 1 < index.model()->rowCount()) {
        // A soft line, as between the rows of every other list.
        painter->setPen(AppTheme::current().outlineVariant);
        painter->drawLine(tile.bottomLeft(), tile.bottomRight());
    }
    int top = rect.top();
    // This walk repeats the sum in heightOf: font height per shown line, then one gap per card
    // line. Change the two together.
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
