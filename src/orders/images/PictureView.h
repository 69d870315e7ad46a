#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

// A picture fitted whole into the view and centred; the wheel zooms in (up to four times) about the
// pointer, dragging pans, a double click fits it again.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent);
    ~PictureView() override;

    void setPicture(const QImage& picture);
    double zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRectF shownRect() const;

    // Drawn as it is: turning a large photo into a pixmap first would copy it on the window's thread.
    QImage picture_;
    double zoom_ = 1;
    QPointF pan_;
    QPointF lastDragPoint_;
};
