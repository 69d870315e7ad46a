#pragma once

#include "orders/images/CropDrag.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The surface of the crop screen: the picture fitted into it, the parts outside the selection
// darkened, a white frame and four round handles; presses, moves and releases anywhere on it drive
// the selection.
class CropArea : public QWidget {
    Q_OBJECT
public:
    // `picture` is drawn; the selection is measured in the pixels of a picture of `sourceSize`.
    CropArea(const QImage& picture, QSize sourceSize, QWidget* parent);

    const CropDrag& drag() const { return drag_; }

signals:
    // The picture has been placed and there is a selection.
    void selectionReady();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    // The picture scaled once to the size it is shown at, so drags repaint quickly.
    QPixmap shown_;
    CropDrag drag_;
};
