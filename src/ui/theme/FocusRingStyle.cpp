#include "ui/theme/FocusRingStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

namespace {

constexpr qreal ringWidth = 2;
constexpr qreal ringRadius = 4;

}  // namespace

FocusRingStyle::FocusRingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    // Like Fusion, only once the keyboard has moved the focus: a click needs no sign of where it went.
    if (element != PE_FrameFocusRect || !option->state.testFlag(State_KeyboardFocusChange)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An icon button's ring goes round the whole button, clear of its icon.
    const QRect around = qobject_cast<const QToolButton*>(widget) ? widget->rect() : option->rect;
    const qreal inset = ringWidth / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), ringWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(around).adjusted(inset, inset, -inset, -inset), ringRadius, ringRadius);
    painter->restore();
}
