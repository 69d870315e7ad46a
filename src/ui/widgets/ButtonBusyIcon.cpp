/*
 * Borrows a button's icon for a turning arc. Starting saves the icon and its size, timer ticks and
 * changes of the enabled state redraw the arc, and stopping restores both. The running timer is
 * the only mark of being busy.
 */
#include "ui/widgets/ButtonBusyIcon.h"

#include "ui/widgets/BusySpinner.h"

#include <QAbstractButton>
#include <QEvent>

// The button is also the parent, so this helper is deleted with it and button_ does not outlive
// its target.
ButtonBusyIcon::ButtonBusyIcon(QAbstractButton* button, int diameter, int strokeWidth)
    : QObject(button), button_(button), diameter_(diameter), strokeWidth_(strokeWidth) {
    timer_.setInterval(BusySpinner::tickMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + BusySpinner::stepDegrees) % 360;
        showFrame();
    });
    button_->installEventFilter(this);
}

bool ButtonBusyIcon::eventFilter(QObject* watched, QEvent* event) {
    // The event arrives after the state has changed, so the redraw already sees the new one.
    if (event->type() == QEvent::EnabledChange && isRunning()) {
        showFrame();
    }
    // The base class returns false, which lets the button handle the event as usual.
    return QObject::eventFilter(watched, event);
}

void ButtonBusyIcon::start() {
    // Without this check a second start would save the arc as the resting icon, and stop would put
    // the arc back.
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
    // The style sheet gives each state its label colour through the button's palette once polished.
    button_->ensurePolished();
    // An enabled button uses the active group even when its window is not the active one.
    const QPalette::ColorGroup state = button_->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor colour = button_->palette().color(state, QPalette::ButtonText);
    const QPixmap frame = BusySpinner::frame(diameter_, strokeWidth_, angle_, colour, button_->devicePixelRatioF());
    // The same picture for the disabled look, which the button keeps while busy.
    QIcon icon;
    icon.addPixmap(frame, QIcon::Normal);
    // Given only a normal picture, Qt would make a greyed one from it for the disabled state.
    icon.addPixmap(frame, QIcon::Disabled);
    button_->setIcon(icon);
}
