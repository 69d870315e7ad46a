#include "platform/PopupEscapeGuard.h"

#include <QApplication>
#include <QKeyEvent>

bool PopupEscapeGuard::eventFilter(QObject* watched, QEvent* event) {
    // A completer's popup hands this question to its line edit, which declines, and the window's
    // Escape shortcut would then win over the popup. Claiming the key here delivers it as a key press
    // to the popup, which closes itself.
    if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
