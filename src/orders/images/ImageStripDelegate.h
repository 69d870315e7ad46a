#pragma once

#include <QStyledItemDelegate>

#include <functional>

// What one tile of an image strip shows.
struct ImageStripTile {
    QString path;
    QString type;
};

// A 96 x 96 tile of the order editor's image strip: the picture cropped to fill it, or a broken-image
// icon when it cannot be read, with the type on a small dark label in the lower left corner. A
// removable tile carries a round close button in its upper right corner.
class ImageStripDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int tileSide = 96;
    static constexpr int tileGap = 8;

    using TileAt = std::function<ImageStripTile(int row)>;

    ImageStripDelegate(TileAt tileAt, bool removable, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the close button of the tile painted at tileRect lies.
    static QRect closeButtonRect(const QRect& tileRect);

signals:
    void removeRequested(int row);

private:
    TileAt tileAt_;
    bool removable_;
};
