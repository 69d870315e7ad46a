#pragma once

#include <QStyledItemDelegate>

// Paints a list row as a radio entry: the indicator (on for the current row), the title in the
// display role and, below it on one line cut with an ellipsis, the subtitle in subtitleRole.
class RadioEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RadioEntryDelegate(int subtitleRole, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int subtitleRole_;
};
