#pragma once

#include <QColor>
#include <QIconEngine>
#include <QString>

// Draws one glyph of the Material Icons font at whatever size is asked for, so icons stay sharp at
// every size and screen scale.
class MaterialIconEngine : public QIconEngine {
public:
    MaterialIconEngine(QString glyph, QColor color);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    QString glyph_;
    QColor color_;
};
