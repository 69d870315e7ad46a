/*
 * Both ways of drawing end in paint(): pixmap() only prepares a transparent canvas for it, and
 * clone() starts a new engine from the same glyph and colour.
 */
#include "platform/MaterialIconEngine.h"

#include "platform/MaterialIcons.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Material's opacity for disabled icons.
constexpr double disabledOpacity = 0.38;

}  // namespace

MaterialIconEngine::MaterialIconEngine(QString glyph, QColor color)
    : glyph_(std::move(glyph)), color_(color) {}

void MaterialIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    QColor color = color_;
    if (mode == QIcon::Disabled) {
        // Scales the colour's own alpha instead of replacing it: a colour at alpha 0.5 is drawn at
        // 0.19.
        color.setAlphaF(color.alphaF() * disabledOpacity);
    }
    painter->save();
    // The shorter side sets the font size: in a 40 by 24 rectangle the glyph is 24 pixels.
    painter->setFont(MaterialIcons::font(std::min(rect.width(), rect.height())));
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignCenter, glyph_);
    painter->restore();
}

QPixmap MaterialIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

QIconEngine* MaterialIconEngine::clone() const {
    return new MaterialIconEngine(glyph_, color_);
}
