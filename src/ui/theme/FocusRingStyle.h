#pragma once

#include <QProxyStyle>

// Fusion, but with keyboard focus shown as a solid ring in the highlight colour: Fusion's own mark
// is a faint tint of it that can hardly be found on the page.
class FocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
