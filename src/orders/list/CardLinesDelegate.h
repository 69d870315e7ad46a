#pragma once

#include "ui/models/TileDelegate.h"

#include <QDate>
#include <QFont>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

// One line of text on an order card.
struct CardLine {
    enum class Colour { text, grey, warning };

    QString text;
    bool small = false;  // 12 px instead of the list's size
    QFont::Weight weight = QFont::Normal;
    Colour colour = Colour::text;
    // Longer text wraps onto at most this many lines; the last one ends with "…".
    int maxLines = 1;
};

struct CardLines {
    std::vector<CardLine> lines;
    // A faint red tint under the card and a red bar along its left edge.
    bool overdue = false;
};

// Paints order cards as stacks of lines, each card as tall as its lines at the list's width. A
// subclass says what lines a card has. A list lays out every card to know its length, so heights are
// worked out from what a card's height depends on alone (measuredHeight) and kept per order; the lines
// with their texts are made only for the cards painted, and only the latest few hundred are kept. Both
// last until the order, the day or what else the card shows changes.
class CardLinesDelegate : public TileDelegate {
    Q_OBJECT
public:
    // withDividers: a thin line between two cards.
    CardLinesDelegate(bool withDividers, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The width the cards are laid out in: the list's.
    void setTileWidth(int width) { tileWidth_ = width; }
    // Every card is made anew, for the given day.
    void forgetCards(const QDate& today);
    // Whether that card was measured (and so may have been laid out).
    bool forgetCard(std::int64_t orderId);
    // The same for every card: whether any was measured.
    bool forgetEveryCard();
    const CardLines& cardOf(const QModelIndex& index) const;
    // The day the cards were made for.
    const QDate& today() const { return today_; }
    // How many cards' lines are kept.
    int keptCardCount() const { return int(cards_.size()); }

protected:
    virtual CardLines makeCard(const QModelIndex& index) const = 0;
    // The card's height in the list's font with that much room for lines: that of its whole lines
    // unless a subclass knows a cheaper way.
    virtual int measuredHeight(const QModelIndex& index, const QFont& listFont, int width) const;
    // What a subclass keeps of its measures holds no more: the font, the width or the cards changed.
    virtual void forgetMeasures() const {}
    void paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

    // The height of a card whose lines each take as many lines as linesTaken tells.
    int heightOf(const CardLines& card, const QFont& listFont,
                 const std::function<int(const CardLine&)>& linesTaken) const;
    // How many lines a text that may wrap takes at that width. Each kind of line is measured once for
    // the list's font: a large list lays out thousands of cards that mostly repeat a few garment and
    // profile names.
    int wrappedLineCount(const CardLine& line, const QFont& listFont, int width) const;

private:
    void forgetAllMeasures() const;
    int lineHeight(const CardLine& line, const QFont& listFont) const;

    bool withDividers_;
    int tileWidth_ = 600;
    QDate today_;
    mutable int measuredWidth_ = -1;  // the width the heights below hold for
    mutable int contentWidth_ = 0;     // a card's room for lines at that width
    mutable QHash<std::int64_t, int> heights_;   // by order id
    mutable QHash<std::int64_t, CardLines> cards_;  // by order id, the cards painted lately
    mutable QFont measuredFont_;               // the list's font the heights and counts below hold for
    mutable QHash<int, int> lineHeights_;      // by size and weight
    // By text, with the line's size, weight, line limit and width packed in one number.
    mutable QHash<std::pair<QString, qint64>, int> wrappedLineCounts_;
};
