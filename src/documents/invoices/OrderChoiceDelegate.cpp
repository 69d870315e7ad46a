/*
 * Draws a row of the order list as a tick box beside two lines of text, and turns a click or the
 * space bar into a change of the tick. It holds no state: the tick, title and subtitle are read
 * from the model through roles, and a toggle goes back through the model's setData. The sizes in
 * paint and sizeHint must change together, or the second line no longer fits its row.
 */
#include "documents/invoices/OrderChoiceDelegate.h"

#include "documents/invoices/OrderChoiceModel.h"
#include "ui/theme/AppTheme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int padding = 8;
constexpr int boxSize = 20;
constexpr int boxGap = 16;

}  // namespace

void OrderChoiceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const ThemeColors& colors = AppTheme::current();
    // The painter is shared with the other rows, so the pen changed below has to be put back by
    // the restore at the end.
    painter->save();
    if (option.state.testFlag(QStyle::State_MouseOver) || option.state.testFlag(QStyle::State_HasFocus)) {
        QColor shade = colors.onSurface;
        // An alpha of 12 out of 255 is about 5 percent, a faint tint that leaves the text
        // readable.
        shade.setAlpha(12);
        painter->fillRect(option.rect, shade);
    }
    QStyleOptionButton box;
    box.rect = QRect(option.rect.left() + padding, option.rect.center().y() - boxSize / 2, boxSize, boxSize);
    box.state = QStyle::State_Enabled |
                (index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On
                                                                                       : QStyle::State_Off);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);

    // QRect::right() is the last pixel inside the box: in a row starting at 0 the box covers 8 to
    // 27, so the text starts at 43.
    const int left = box.rect.right() + boxGap;
    const QFontMetrics metrics(option.font);
    QRect line(left, option.rect.top() + padding, option.rect.right() - padding - left, metrics.height());
    painter->setPen(colors.onSurface);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data().toString(), Qt::ElideRight, line.width()));
    line.translate(0, metrics.height() + 2);
    painter->setPen(colors.onSurfaceVariant);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(OrderChoiceModel::subtitleRole).toString(), Qt::ElideRight,
                                         line.width()));
    painter->restore();
}

// Two text lines with 2 pixels between them and the padding above and below: a font height of 16
// gives 32 + 2 + 16 = 50.
QSize OrderChoiceDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), 2 * QFontMetrics(option.font).height() + 2 + 2 * padding};
}

bool OrderChoiceDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    // The type test comes first, so the cast to a mouse event is reached for a mouse release and
    // nothing else. A release outside the row does not count.
    const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                         option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    const bool spacePressed =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (!clicked && !spacePressed) {
        // False tells the view that the event was not handled here.
        return false;
    }
    const bool ticked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
