#include "ui/widgets/ButtonBusyIcon.h"

#include "ui/widgets/BusySpinner.h"

#include <QAbstractButton>

ButtonBusyIcon::ButtonBusyIcon(QAbstractButton* button, int diameter, int strokeWidth, QColor colour)
    : QObject(button), button_(button), diameter_(diameter), strokeWidth_(strokeWidth), colour_(colour) {
    timer_.setInterval(BusySpinner::tickMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + BusySpinner::stepDegrees) % 360;
        showFrame();
    });
}

void ButtonBusyIcon::start() {
    if (isRunning()) {
        return;
    }
    restingIcon_ = button_->icon();
    restingIconSize_ = button_->iconSize();
    button_->setIconSize(QSize(diameter_, diameter_));
    showFrame();
    timer_.start();
}

void ButtonBusyIcon::stop() {
    if (!isRunning()) {
        return;
    }
    timer_.stop();
    button_->setIcon(restingIcon_);
    button_->setIconSize(restingIconSize_);
}

void ButtonBusyIcon::showFrame() {
    const QPixmap frame =
        BusySpinner::frame(diameter_, strokeWidth_, angle_, colour_, button_->devicePixelRatioF());
    // The same picture for the disabled look, which the button keeps while busy.
    QIcon icon;
    icon.addPixmap(frame, QIcon::Normal);
    icon.addPixmap(frame, QIcon::Disabled);
    button_->setIcon(icon);
}
