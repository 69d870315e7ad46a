#pragma once

#include "ui/models/TileDelegate.h"

#include <QDate>
#include <QFont>
#include <QHash>
#include <QString>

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
// subclass says what lines a card has; they are made once per order and kept until the order, the
// day or what else the card shows changes.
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
    // Whether that card was made (and so may have been laid out).
    bool forgetCard(std::int64_t orderId) { return cards_.remove(orderId); }
    const CardLines& cardOf(const QModelIndex& index) const;
    // The day the cards were made for.
    const QDate& today() const { return today_; }

protected:
    virtual CardLines makeCard(const QModelIndex& index) const = 0;
    void paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

private:
    bool withDividers_;
    int tileWidth_ = 600;
    QDate today_;
    struct Card {
        CardLines lines;
        // The height at the width last laid out: measuring wrapped text costs more than the rest of
        // a layout, which runs over every card whenever one changes.
        int laidOutWidth = -1;
        int height = 0;
    };
    Card& cardAt(const QModelIndex& index) const;
    // Measures each kind of line once for the list's font: a large list lays out thousands of cards
    // that mostly repeat a few garment and profile names.
    int heightOf(const CardLines& card, const QFont& listFont, int width) const;
    int lineHeight(const CardLine& line, const QFont& listFont) const;
    // How many lines a text that may wrap takes at that width.
    int wrappedLineCount(const CardLine& line, const QFont& listFont, int width) const;

    mutable QHash<std::int64_t, Card> cards_;  // by order id
    mutable QFont measuredFont_;               // the list's font the heights and counts below hold for
    mutable QHash<int, int> lineHeights_;      // by size and weight
    // By text, with the line's size, weight, line limit and width packed in one number.
    mutable QHash<std::pair<QString, qint64>, int> wrappedLineCounts_;
};
