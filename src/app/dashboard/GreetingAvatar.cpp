#include "app/dashboard/GreetingAvatar.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"

#include <QPainter>

namespace {

constexpr int diameter = 40;

}  // namespace

GreetingAvatar::GreetingAvatar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("greetingAvatar"));
    setFixedSize(diameter, diameter);
}

void GreetingAvatar::setBusinessName(const QString& businessName) {
    const QString trimmed = businessName.trimmed();
    initial_ = trimmed.isEmpty() ? QString() : trimmed.left(1).toUpper();
    update();
}

void GreetingAvatar::paintEvent(QPaintEvent*) {
    const ThemeColors& theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.primaryContainer);
    painter.drawEllipse(QRectF(0, 0, diameter, diameter));
    if (initial_.isEmpty()) {
        MaterialIcons::icon(QStringLiteral("person"), theme.onPrimaryContainer).paint(&painter, rect().adjusted(8, 8, -8, -8));
        return;
    }
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(theme.onPrimaryContainer);
    painter.drawText(rect(), Qt::AlignCenter, initial_);
}
