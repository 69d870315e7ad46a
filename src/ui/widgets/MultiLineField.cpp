#include "ui/widgets/MultiLineField.h"

#include <QKeyEvent>

MultiLineField::MultiLineField(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

bool MultiLineField::event(QEvent* event) {
    // Qt moves the focus on a bare Tab only; with Ctrl held the text box would type it.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && key->modifiers().testFlag(Qt::ControlModifier)) {
            const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
            focusNextPrevChild(!back);
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}
