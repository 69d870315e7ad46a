#pragma once

#include <QHash>
#include <QIcon>
#include <QPoint>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

// Paints one card-like tile of a TileListView. A subclass names the tile's buttons and paints its
// content; this base paints the hover and focus background and the buttons at the right end (the one
// under the pointer or chosen by the keyboard highlighted), and finds the button at a point. Tiles
// have one height unless a subclass says otherwise.
class TileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Button {
        QString name;  // what TileListView::buttonPressed reports
        QString icon;  // a Material icon name
        QString toolTip;
        // With a label the button is the icon over this text in the primary colour, as tall as a
        // finger and as wide as its text; without one it is a round icon button.
        QString label;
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
    // The button of the focused tile the keyboard chose, by its place among the tile's buttons; -1 for
    // none, the tile itself.
    void setChosenButton(int position) { chosenButton_ = position; }
    int chosenButton() const { return chosenButton_; }

protected:
    // The padding above the content, and as much below it.
    static int paddingAbove();
    // Paints the tile's content into rect, the tile without its padding and its buttons.
    virtual void paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const = 0;

private:
    QRect contentRect(const QRect& tileRect, const std::vector<Button>& buttons) const;
    std::vector<QRect> buttonRects(const QRect& tileRect, const std::vector<Button>& buttons) const;
    QSize sizeOf(const Button& button) const;
    void paintButton(QPainter* painter, const QRect& rect, const Button& button, bool highlighted,
                     bool chosen) const;
    const QIcon& iconNamed(const QString& name, const QColor& colour) const;

    int tileHeight_;
    std::optional<QPoint> pointer_;
    int chosenButton_ = -1;
    mutable QHash<QString, QIcon> icons_;      // by icon name and colour, in the theme's colours when first painted
    mutable QHash<QString, int> labelWidths_;  // by label: measured once, laid out with every tile
};
