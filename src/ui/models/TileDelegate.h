#pragma once

#include <QHash>
#include <QIcon>
#include <QPoint>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

// Paints one card-like tile of a TileListView. A subclass names the tile's icon buttons and paints
// its content; this base paints the hover and focus background and the buttons at the right end
// (the one under the pointer highlighted), and finds the button at a point. Tiles have one height.
class TileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Button {
        QString name;  // what TileListView::buttonPressed reports
        QString icon;  // a Material icon name
        QString toolTip;
    };

    TileDelegate(int tileHeight, QObject* parent);

    // The tile's buttons, left to right.
    virtual std::vector<Button> buttonsOf(const QModelIndex& index) const = 0;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const final;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the tile at tileRect shows its content: without its padding and its buttons.
    QRect contentRect(const QRect& tileRect, const QModelIndex& index) const;
    // Where the tile at tileRect shows its button of that name; null when it has none.
    QRect buttonRect(const QRect& tileRect, const QModelIndex& index, const QString& name) const;
    // The button of the tile at tileRect under point, if any.
    std::optional<Button> buttonAt(const QRect& tileRect, const QModelIndex& index,
                                   const QPoint& point) const;
    // Where the pointer is, in the coordinates tiles are painted in; a button under it is highlighted.
    void setPointer(std::optional<QPoint> pointer) { pointer_ = pointer; }

protected:
    // The padding above the content, and as much below it.
    static int paddingAbove();
    // Paints the tile's content into rect, the tile without its padding and its buttons.
    virtual void paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const = 0;

private:
    QRect contentRect(const QRect& tileRect, std::size_t buttonCount) const;
    std::vector<QRect> buttonRects(const QRect& tileRect, std::size_t count) const;
    const QIcon& iconNamed(const QString& name) const;

    int tileHeight_;
    std::optional<QPoint> pointer_;
    mutable QHash<QString, QIcon> icons_;  // by icon name, in the theme's colours when first painted
};
