/*
 * Draws a two-line list row with a radio indicator in a column of its own at the left. Font,
 * palette and state come from the option handed in, and both texts from the index. Painting and
 * the size hint rely on the same padding and line height, so a change to the layout of one has to
 * be made in the other.
 */
#include "ui/models/RadioEntryDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int padding = 8;
// The indicator is centred in this width and the text starts right after it: an indicator 20
// pixels wide begins 10 pixels from the row's left edge.
constexpr int indicatorSpace = 40;

}  // namespace

RadioEntryDelegate::RadioEntryDelegate(int subtitleRole, QObject* parent)
    : QStyledItemDelegate(parent), subtitleRole_(subtitleRole) {}

void RadioEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    painter->save();
    if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(option.rect, option.palette.color(QPalette::AlternateBase));
    }
    // The radio follows the view's selection, so a row can show as on only in a view that lets
    // rows be selected.
    const bool chosen = option.state & QStyle::State_Selected;
    QStyleOptionButton radio;
    radio.state = (option.state & QStyle::State_Enabled) | (chosen ? QStyle::State_On : QStyle::State_Off);
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option.widget);
    radio.rect = QRect(option.rect.left() + (indicatorSpace - indicator) / 2,
                       option.rect.center().y() - indicator / 2, indicator, indicator);
    style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, painter, option.widget);

    const QRect text = option.rect.adjusted(indicatorSpace, padding, -padding, -padding);
    const QFontMetrics metrics(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(QRect(text.left(), text.top(), text.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
    painter->setPen(option.palette.color(QPalette::PlaceholderText));
    painter->drawText(QRect(text.left(), text.top() + metrics.height(), text.width(), metrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(subtitleRole_).toString(), Qt::ElideRight, text.width()));
    painter->restore();
}

QSize RadioEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics metrics(option.font);
    // With a line height of 16 this gives 2 * 16 + 2 * 8 = 48 pixels. The 200 is room for text;
    // paint elides whatever does not fit the width the row really gets.
    return {indicatorSpace + 200, 2 * metrics.height() + 2 * padding};
}
