#include "platform/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

bool isValueField(const QObject* object) {
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

// The drop-down or number field the widget is, or is part of (an editable field's line edit).
QWidget* valueFieldOf(QObject* watched) {
    for (auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (isValueField(widget)) {
            return widget;
        }
    }
    return nullptr;
}

bool holdsFocus(const QWidget* field) {
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == field || field->isAncestorOf(focused));
}

}  // namespace

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish && isValueField(watched)) {
        auto* field = static_cast<QWidget*>(watched);
        if (field->focusPolicy() == Qt::WheelFocus) {
            field->setFocusPolicy(Qt::StrongFocus);
        }
    } else if (event->type() == QEvent::Wheel) {
        const QWidget* field = valueFieldOf(watched);
        if (field && !holdsFocus(field)) {
            // Unaccepted, it travels on to the parents, as if the field were not there.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
